#include "TherapistWindow.h"

#include "LogViewer.h"
#include "ModuleLibrary.h"
#include "QtConversion.h"
#include "Results.h"
#include "SettingsDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ShownRecords = 20;

QString dateText(double days) {
    // Days since 30 December 1899, the framework's date-time.
    qint64 ms = static_cast<qint64>((days - 25569.0) * 86400000.0);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QString::fromUtf16(u"yyyy-MM-dd hh:mm:ss"));
}

QString seconds(double days) {
    return QString::number(static_cast<int>(days * 86400.0 + 0.5)) + QString::fromUtf16(u" s");
}

}  // namespace

TherapistWindow::TherapistWindow(ModuleLibrary& module, SettingsDialog& settings, int initResult)
    : module_(module), settings_(settings) {
    setWindowTitle(QString::fromUtf16(u"Terapia – ćwiczenie Kolvarie - Dremata"));
    SCRIPT_INIT info{};
    module_.GetScriptInfo(&info);

    QMenu* file = menuBar()->addMenu(QString::fromUtf16(u"&Plik"));
    file->addAction(QString::fromUtf16(u"&Zakończ"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* training = menuBar()->addMenu(QString::fromUtf16(u"&Trening"));
    training->addAction(QString::fromUtf16(u"&Ustawienia…"), this, &TherapistWindow::openSettings);
    training->addAction(QString::fromUtf16(u"&Rozpocznij trening"), QKeySequence(Qt::Key_F5), this,
                        &TherapistWindow::startTraining);
    training->addAction(QString::fromUtf16(u"&Dziennik"), this, &TherapistWindow::openLog);
    QMenu* help = menuBar()->addMenu(QString::fromUtf16(u"Pomo&c"));
    help->addAction(QString::fromUtf16(u"&O programie"), this, [this, info] {
        QMessageBox::about(this, QString::fromUtf16(u"O programie"),
                           QString::fromUtf16(u"Zastępczy program gospodarza dla modułu ćwiczeń.\n\nGrupa: ") +
                               ToQString(info.groupName) + QString::fromUtf16(u"\nĆwiczenie: ") +
                               ToQString(info.displayName) + QString::fromUtf16(u"\nModuł: ") +
                               ToQString(info.moduleName));
    });

    auto central = new QWidget(this);
    auto layout = new QVBoxLayout(central);
    auto who = new QGroupBox(QString::fromUtf16(u"Ćwiczenie: ") + ToQString(info.displayName), central);
    auto form = new QFormLayout(who);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    patient_ = new QSpinBox(who);
    patient_->setRange(1, 999999);
    session_ = new QSpinBox(who);
    session_->setRange(1, 999999);
    auto patientLabel = new QLabel(QString::fromUtf16(u"&Pacjent:"), who);
    patientLabel->setBuddy(patient_);
    auto sessionLabel = new QLabel(QString::fromUtf16(u"&Sesja:"), who);
    sessionLabel->setBuddy(session_);
    form->addRow(patientLabel, patient_);
    form->addRow(sessionLabel, session_);
    layout->addWidget(who);

    auto buttons = new QHBoxLayout;
    auto settingsButton = new QPushButton(QString::fromUtf16(u"&Ustawienia…"), central);
    auto startButton = new QPushButton(QString::fromUtf16(u"&Rozpocznij trening"), central);
    auto logButton = new QPushButton(QString::fromUtf16(u"&Dziennik"), central);
    startButton->setDefault(true);
    connect(settingsButton, &QPushButton::clicked, this, &TherapistWindow::openSettings);
    connect(startButton, &QPushButton::clicked, this, &TherapistWindow::startTraining);
    connect(logButton, &QPushButton::clicked, this, &TherapistWindow::openLog);
    buttons->addWidget(settingsButton);
    buttons->addWidget(startButton);
    buttons->addStretch();
    buttons->addWidget(logButton);
    layout->addLayout(buttons);

    layout->addWidget(new QLabel(QString::fromUtf16(u"Ostatnie treningi:"), central));
    table_ = new QTableWidget(0, 11, central);
    table_->setHorizontalHeaderLabels(
        {QString::fromUtf16(u"Data"), QString::fromUtf16(u"Pacjent"), QString::fromUtf16(u"Sesja"),
         QString::fromUtf16(u"Zadania"), QString::fromUtf16(u"Dobrze"), QString::fromUtf16(u"Źle"),
         QString::fromUtf16(u"Poprawki"), QString::fromUtf16(u"Czas minął"), QString::fromUtf16(u"Wynik"),
         QString::fromUtf16(u"Poziomy"), QString::fromUtf16(u"Czas pracy")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &TherapistWindow::showProps);
    layout->addWidget(table_, 2);
    layout->addWidget(new QLabel(QString::fromUtf16(u"Ustawienia wybranego treningu:"), central));
    props_ = new QPlainTextEdit(central);
    props_->setReadOnly(true);
    layout->addWidget(props_, 1);
    setCentralWidget(central);

    auto folder = new QLabel(QString::fromUtf16(u"Dziennik: ") + LogViewer::folder(), this);
    auto init = new QLabel(initResult == 0 ? QString::fromUtf16(u"Moduł gotowy")
                                           : QString::fromUtf16(u"Moduł: błąd inicjacji (%1)").arg(initResult),
                           this);
    if (initResult != 0) init->setStyleSheet(QString::fromUtf16(u"color: #b00000"));
    showStatus_ = new QLabel(this);
    statusBar()->addWidget(folder, 1);
    statusBar()->addPermanentWidget(init);
    statusBar()->addPermanentWidget(showStatus_);
    resize(900, 560);
}

void TherapistWindow::openSettings() { settings_.ShowModal(); }

void TherapistWindow::startTraining() {
    int before = static_cast<int>(Results::received.size());
    Results::resetCalls();
    int rc = module_.ShowExerForm(patient_->value(), session_->value());
    bool handedOver = Results::calls == 1;
    showStatus_->setText(
        QString::fromUtf16(u"Ostatni trening: wynik %1, %2")
            .arg(rc)
            .arg(handedOver ? QString::fromUtf16(u"wyniki odebrane") : QString::fromUtf16(u"bez wyników")));
    showStatus_->setStyleSheet(handedOver ? QString() : QString::fromUtf16(u"color: #b00000"));
    if (static_cast<int>(Results::received.size()) > before) session_->setValue(session_->value() + 1);
    showResults();
}

void TherapistWindow::openLog() {
    LogViewer viewer(this);
    viewer.exec();
}

void TherapistWindow::showResults() {
    const auto& all = Results::received;
    int rows = std::min<int>(ShownRecords, static_cast<int>(all.size()));
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const TrainingRecord& r = all[all.size() - 1 - static_cast<std::size_t>(row)];
        QStringList cells = {
            dateText(r.date),
            QString::number(r.hostValue1),
            QString::number(r.hostValue2),
            QString::number(r.total),
            QString::number(r.correct),
            QString::number(r.incorrect),
            QString::number(r.corrections),
            QString::number(r.timeExp),
            QString::number(r.score, 'f', 1),
            r.total ? QString::fromUtf16(u"%1–%2").arg(r.levelStart).arg(r.levelStop) : QString::fromUtf16(u"–"),
            seconds(r.workTime) + (r.usrBreak ? QString::fromUtf16(u", przerwany") : QString())};
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    if (rows) table_->selectRow(0);
}

void TherapistWindow::showProps() {
    int row = table_->currentRow();
    const auto& all = Results::received;
    if (row < 0 || row >= static_cast<int>(all.size())) {
        props_->clear();
        return;
    }
    const std::string& props = all[all.size() - 1 - static_cast<std::size_t>(row)].props;
    QString text = ToQString(AnsiString(std::string_view(props)));
    props_->setPlainText(text.replace(QString::fromUtf16(u"; "), QString::fromUtf16(u"\n")));
}
