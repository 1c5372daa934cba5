/*
 * Sets up the form and lays one panel over its client area for buildPanel to fill. The constructor
 * leaves the global pointer below as it is, so creating a form does not yet make it the one the
 * engine uses.
 */
#include "TKolvarieDremataPanelForm.h"

TKolvarieDremataPanelForm* KolvarieDremataPanelForm = nullptr;

TKolvarieDremataPanelForm::TKolvarieDremataPanelForm(TComponent* AOwner) : CThisPanelCont(nullptr) {
    Name = "KolvarieDremataPanelForm";
    Caption = "Kolvarie - dremata: Ustawienia";
    BorderStyle = bsNone;
    AutoSize = true;
    ClientWidth = 608;
    ClientHeight = 385;
    Color = clBtnFace;
    Font->Name = "Arial";
    Font->Height = -13;
    Position = poDefault;

    Panel_KolvarieDremata = new TPanel(this);
    Panel_KolvarieDremata->Name = "Panel_KolvarieDremata";
    Panel_KolvarieDremata->Parent = this;
    // Comes before buildPanel, which places a group from the panel's height.
    Panel_KolvarieDremata->SetBounds(0, 0, 608, 385);
    Panel_KolvarieDremata->BevelInner = bvLowered;
    Panel_KolvarieDremata->BevelOuter = bvLowered;
    Panel_KolvarieDremata->TabOrder = 0;

    buildPanel(Panel_KolvarieDremata, AOwner, this, false, 0xF0CAA6);
}
