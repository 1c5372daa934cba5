/*
 * Builds the therapist's main window and runs trainings from it. The constructor asks the module
 * for its description once and passes it to the menu and the group box that show it. A training
 * runs inside startTraining: the results are reset, ShowExerForm blocks until the training ends,
 * and then the status bar and the table are filled from Results. The table lists Results::received
 * backwards, so showResults and showProps must turn a row into an index in the same way. Closing
 * from outside goes through a timer, which also ticks while a training or a dialog is open.
 */
#include "TherapistWindow.h"

#include "BoxWatcher.h"
#include "HostText.h"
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

namespace {

// 25569 is the number of days from that date to 1 January 1970: 25569.5 becomes 43,200,000 ms,
// shown as 1970-01-01 12:00:00. Formatting in UTC keeps the clock time as recorded, with no
// time-zone shift.
QString dateText(double days) {
    // Days since 30 December 1899, the framework's date-time.
    qint64 ms = static_cast<qint64>((days - 25569.0) * 86400000.0);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(qtext(u"yyyy-MM-dd hh:mm:ss"));
}

// Adding 0.5 rounds to the nearest second. A fraction of a day is seldom exact in binary, so 90 s
// may arrive as 89.9999 and would otherwise be shown as 89.
QString seconds(double days) { return QString::number(static_cast<int>(days * 86400.0 + 0.5)) + qtext(u" s"); }

}  // namespace

TherapistWindow::TherapistWindow(ModuleLibrary& module, SettingsDialog& settings, int initResult)
    : module_(module), settings_(settings) {
    setWindowTitle(qtext(u"Terapia – ćwiczenie Kolvarie - Dremata"));
    // Zeroed first, then filled by the module. It lives only as long as the constructor, so what
    // needs it later must copy it.
    SCRIPT_INIT info{};
    module_.GetScriptInfo(&info);
    addMenus(info);
    auto central = new QWidget(this);
    auto layout = new QVBoxLayout(central);
    layout->addWidget(whoTrains(info, central));
    layout->addLayout(actionButtons(central));
    addResults(layout, central);
    setCentralWidget(central);
    addStatusBar(initResult);
    resize(900, 560);
    closing_.setInterval(50);
    // One front window is closed per tick, so the nested event loop of a closed box or training
    // can return before the next one is tried. When nothing is left in front, the main window
    // closes itself.
    connect(&closing_, &QTimer::timeout, this, [this] {
        if (!closeFrontWindow()) close();
    });
}

void TherapistWindow::addMenus(const SCRIPT_INIT& info) {
    QMenu* file = menuBar()->addMenu(qtext(u"&Plik"));
    file->addAction(qtext(u"&Zakończ"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* training = menuBar()->addMenu(qtext(u"&Trening"));
    training->addAction(qtext(u"&Ustawienia…"), this, &TherapistWindow::openSettings);
    training->addAction(qtext(u"&Rozpocznij trening"), QKeySequence(Qt::Key_F5), this, &TherapistWindow::startTraining);
    training->addAction(qtext(u"&Dziennik"), this, &TherapistWindow::openLog);
    QMenu* help = menuBar()->addMenu(qtext(u"Pomo&c"));
    // info is captured by value: the action runs long after the constructor's own copy is gone.
    help->addAction(qtext(u"&O programie"), this, [this, info] {
        QMessageBox::about(this, qtext(u"O programie"),
                           qtext(u"Zastępczy program gospodarza dla modułu ćwiczeń.\n\nGrupa: ") +
                               ToQString(info.groupName) + qtext(u"\nĆwiczenie: ") + ToQString(info.displayName) +
                               qtext(u"\nModuł: ") + ToQString(info.moduleName));
    });
}

QWidget* TherapistWindow::whoTrains(const SCRIPT_INIT& info, QWidget* parent) {
    auto who = new QGroupBox(qtext(u"Ćwiczenie: ") + ToQString(info.displayName), parent);
    auto form = new QFormLayout(who);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    patient_ = new QSpinBox(who);
    patient_->setRange(1, 999999);
    session_ = new QSpinBox(who);
    session_->setRange(1, 999999);
    auto patientLabel = new QLabel(qtext(u"&Pacjent:"), who);
    // The buddy makes the label's & shortcut move the focus to the spin box.
    patientLabel->setBuddy(patient_);
    auto sessionLabel = new QLabel(qtext(u"&Sesja:"), who);
    sessionLabel->setBuddy(session_);
    form->addRow(patientLabel, patient_);
    form->addRow(sessionLabel, session_);
    return who;
}

QLayout* TherapistWindow::actionButtons(QWidget* parent) {
    auto buttons = new QHBoxLayout;
    auto settingsButton = new QPushButton(qtext(u"&Ustawienia…"), parent);
    auto startButton = new QPushButton(qtext(u"&Rozpocznij trening"), parent);
    auto logButton = new QPushButton(qtext(u"&Dziennik"), parent);
    startButton->setDefault(true);
    connect(settingsButton, &QPushButton::clicked, this, &TherapistWindow::openSettings);
    connect(startButton, &QPushButton::clicked, this, &TherapistWindow::startTraining);
    connect(logButton, &QPushButton::clicked, this, &TherapistWindow::openLog);
    buttons->addWidget(settingsButton);
    buttons->addWidget(startButton);
    buttons->addStretch();
    buttons->addWidget(logButton);
    return buttons;
}

void TherapistWindow::addResults(QBoxLayout* layout, QWidget* parent) {
    layout->addWidget(new QLabel(qtext(u"Ostatnie treningi:"), parent));
    // The 11 columns must agree with the header labels below and with the cells showResults
    // builds, in number and in order.
    table_ = new QTableWidget(0, 11, parent);
    // "Wynik poziomu" is the record's score, the mean of its level scores
    // (-100 to 100), not how the training ended.
    table_->setHorizontalHeaderLabels({qtext(u"Data"), qtext(u"Pacjent"), qtext(u"Sesja"), qtext(u"Zadania"),
                                       qtext(u"Dobrze"), qtext(u"Źle"), qtext(u"Poprawki"), qtext(u"Czas minął"),
                                       qtext(u"Wynik poziomu"), qtext(u"Poziomy"), qtext(u"Czas pracy")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    // Each column as wide as its content: none takes the rest of the row.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Selecting another row refreshes the settings text through showProps.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &TherapistWindow::showProps);
    // The table takes two parts of the spare height, the settings text below it one.
    layout->addWidget(table_, 2);
    layout->addWidget(new QLabel(qtext(u"Ustawienia wybranego treningu:"), parent));
    props_ = new QPlainTextEdit(parent);
    props_->setReadOnly(true);
    layout->addWidget(props_, 1);
}

void TherapistWindow::addStatusBar(int initResult) {
    auto folder = new QLabel(qtext(u"Dziennik: ") + LogViewer::folder(), this);
    auto init = new QLabel(
        initResult == 0 ? qtext(u"Moduł gotowy") : qtext(u"Moduł: błąd inicjacji (%1)").arg(initResult), this);
    // A failed initialisation does not keep the window from opening; it is shown in red with its
    // code.
    if (initResult != 0) init->setStyleSheet(qtext(u"color: #b00000"));
    showStatus_ = new QLabel(this);
    statusBar()->addWidget(folder, 1);
    statusBar()->addPermanentWidget(init);
    statusBar()->addPermanentWidget(showStatus_);
}

// The same dialog is shown again each time, so the panel's controls keep what was set before.
void TherapistWindow::openSettings() { settings_.ShowModal(); }

void TherapistWindow::startTraining() {
    // Must come before the training, so that calls counts only the deliveries of this one.
    Results::resetCalls();
    int rc = module_.ShowExerForm(patient_->value(), session_->value());
    // Exactly one delivery counts as received: none, or more than one, is reported as no results
    // and shown in red.
    bool handedOver = Results::calls == 1;
    // ShowExerForm's value says how the training ended: 0 as usual, -1
    // after an error in the module.
    showStatus_->setText(qtext(u"Ostatni trening: %1, %2")
                             .arg(rc == 0 ? qtext(u"zakończony zwykle") : qtext(u"przerwany błędem (%1)").arg(rc))
                             .arg(handedOver ? qtext(u"wyniki odebrane") : qtext(u"bez wyników")));
    showStatus_->setStyleSheet(handedOver && rc == 0 ? QString() : qtext(u"color: #b00000"));
    // The session number moves on only if results came, so a training that delivered nothing can
    // be repeated under the same number. The spin box holds it at 999999.
    if (Results::calls > 0) session_->setValue(session_->value() + 1);
    showResults();
}

// Only starts the timer and returns; the closing happens in later ticks.
void TherapistWindow::closeAll() { closing_.start(); }

void TherapistWindow::openLog() {
    LogViewer viewer(this);
    viewer.exec();
}

void TherapistWindow::showResults() {
    const auto& all = Results::received;
    int rows = static_cast<int>(all.size());
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        // Newest first: of three records, row 0 shows index 2 and row 2 shows index 0.
        const TrainingRecord& r = all[all.size() - 1 - static_cast<std::size_t>(row)];
        QStringList cells = {dateText(r.date),
                             QString::number(r.hostValue1),
                             QString::number(r.hostValue2),
                             QString::number(r.total),
                             QString::number(r.correct),
                             QString::number(r.incorrect),
                             QString::number(r.corrections),
                             QString::number(r.timeExp),
                             QString::number(r.score, 'f', 1),
                             r.total ? qtext(u"%1–%2").arg(r.levelStart).arg(r.levelStop) : qtext(u"–"),
                             seconds(r.workTime) + (r.usrBreak ? qtext(u", przerwany") : QString())};
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // The newest row is selected; its settings are shown also when the
    // selection stays on row 0 and no change is signalled.
    if (rows) table_->selectRow(0);
    showProps();
}

void TherapistWindow::showProps() {
    int row = table_->currentRow();
    const auto& all = Results::received;
    // The current row is -1 when there is none. The upper bound is tested too, because the row
    // indexes the records and not the table's own items.
    if (row < 0 || row >= static_cast<int>(all.size())) {
        props_->clear();
        return;
    }
    const std::string& props = all[all.size() - 1 - static_cast<std::size_t>(row)].props;
    // The text is in the module's code page, so it goes through AnsiString to be converted. Then
    // "A=1; B=2" is shown as two lines.
    QString text = ToQString(AnsiString(std::string_view(props)));
    props_->setPlainText(text.replace(qtext(u"; "), qtext(u"\n")));
}
