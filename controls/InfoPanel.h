// The training summary a pause shows: a fixed panel of small labels with the
// date, the time worked and left, the starting and current level, the right,
// wrong and time-expired answers with their shares, and the corrections.
// The window creates it hidden, gives it a parent, and fills and shows it at
// each pause from a results record.
#pragma once

#include "DateTime.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TRN_RESULTS.h"

class InfoPanel : public TPanel {
public:
    explicit InfoPanel(TComponent* owner);

    // Fills the value labels from the record and the training's planned time
    // and shows the panel.
    void showResults(const TRN_RESULTS& results, TDateTime planned);

    // Where the panel stands on a screen of that size: centred across, its
    // bottom 13 % of the screen height above the screen's bottom edge.
    static TPoint placeOnScreen(int screenWidth, int screenHeight);

    TLabel* LData;
    TLabel* LCzasTrwania;
    TLabel* LCzasTrwaniaMin;
    TLabel* LPowtorzenia;
    TLabel* LTytul;
    TLabel* LDataVal;
    TLabel* LCzasTrwaniaVal;
    TLabel* LPowtorzeniaVal;
    TGroupBox* GBPoziom;
    TLabel* LPoczatkowy;
    TLabel* LAktualny;
    TLabel* LPoczatkowyVal;
    TLabel* LAktualnyVal;
    TGroupBox* GBOdpowiedzi;
    TLabel* LPrawidlowe;
    TLabel* LBledne;
    TLabel* LPrzekroczenia;
    TLabel* LPrzekroczeniaNawias;
    TLabel* LBledneNawias;
    TLabel* LPrawidloweNawias;
    TLabel* LPrzekroczeniaProcent;
    TLabel* LBledneProcent;
    TLabel* LPrawidloweProcent;
    TLabel* LPoprawki;
    TLabel* LPrawidloweVal;
    TLabel* LBledneVal;
    TLabel* LPrzekroczeniaVal;
    TLabel* LPrawidloweProcentVal;
    TLabel* LBledneProcentVal;
    TLabel* LPrzekroczeniaProcentVal;
    TLabel* LPoprawkiVal;
    TLabel* LCzasDoKonca;
    TLabel* LCzasDoKoncaMin;
    TLabel* LCzasDoKoncaVal;
};
