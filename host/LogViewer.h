// Today's log of the module, read-only, as the module wrote it.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class LogViewer : public QDialog {
public:
    explicit LogViewer(QWidget* parent);
    // The module's log folder below the host program's directory.
    static QString folder();
    static QString todaysFile();
    void reload();

private:
    QPlainTextEdit* text_;
};
