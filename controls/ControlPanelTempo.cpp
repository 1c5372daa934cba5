// The tempo dialog of the control bar: three choices, built each time it is
// shown and gone when it closes. Only the selection counts, however the
// dialog was closed.
#include "ControlPanel.h"

#include "Forms.h"

int ControlPanel::askTempo(int current) {
    auto* form = new TForm(this);
    form->Width = 200;
    form->Height = 185;
    form->Position = poScreenCenter;
    form->Caption = "Przyspieszenie";
    form->BorderStyle = bsDialog;

    auto* label = new TLabel(form);
    label->Parent = form;
    label->SetBounds(8, 8, 177, 20);
    label->Caption = "Określ tempo zadania:";

    auto* group = new TGroupBox(form);
    group->Parent = form;
    group->SetBounds(8, 28, form->Width - 3 * 8, 85);
    group->Caption = "Tempo";

    const char* captions[] = {"wolne (domyślne)", "normalne", "szybkie"};
    TRadioButton* choices[3];
    for (int i = 0; i < 3; ++i) {
        choices[i] = new TRadioButton(group);
        choices[i]->Parent = group;
        choices[i]->Left = 28;
        choices[i]->Top = 18 + 20 * i;
        choices[i]->Caption = captions[i];
    }

    auto* ok = new TButton(form);
    ok->Parent = form;
    ok->SetBounds(100, 120, 82, 30);
    ok->Caption = "OK";
    ok->Default = true;
    ok->ModalResult = mrOk;

    if (current >= 1 && current <= 3) choices[current - 1]->Checked = true;
    form->ShowModal();

    int result = 0;
    for (int i = 2; i >= 0; --i)
        if (choices[i]->Checked) result = i + 1;
    delete label;
    for (TRadioButton* choice : choices) delete choice;
    delete group;
    delete ok;
    form->Free();
    return result;
}
