// The module's settings form as the host gets it: built with an owner that
// stands for the host's application, shown (offscreen) so that the focus
// moves and raises the edits' enter and exit events, with every message box
// recorded and closed at once.
#pragma once

#include "Dialogs.h"
#include "TKolvarieDremataPanelForm.h"

#include <gtest/gtest.h>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

class PanelTest : public ::testing::Test {
protected:
    PanelTest() { form->Show(); }

    // The user clicks the box or radio button (toggling it, then OnClick).
    static void click(TCheckedButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(6, 8)); }
    // The user moves into the edit, replaces its text and tabs away.
    void type(TEdit* edit, const AnsiString& text) {
        edit->SetFocus();
        ASSERT_TRUE(edit->Focused());
        edit->Text = text;
        leaveEdit();
    }
    // Moves the focus to a control that runs no check of its own.
    void leaveEdit() { f.CBSzybkosc->SetFocus(); }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const DialogRecord& r : dialogs.shown) texts.emplace_back(r.text.c_str());
        return texts;
    }
    static std::string text(const TControl* c) { return c->GetText().c_str(); }

    TComponent application{nullptr};
    std::unique_ptr<TKolvarieDremataPanelForm> form = std::make_unique<TKolvarieDremataPanelForm>(&application);
    TKolvarieDremataPanelForm& f = *form;
    DialogResponder dialogs{mrCancel};
};

inline std::string invalidValue(const std::string& text) {
    return "Nieprawidłowa wartość: " + text + ".\nMusi być wprowadzona wartość numeryczna dodatnia.";
}
inline std::string outOfRange(const std::string& text, int min, int max) {
    return "Wartość poza zakresem: " + text + ".\nDopuszczalny zakres to: " + std::to_string(min) + " - " +
           std::to_string(max) + ".";
}
