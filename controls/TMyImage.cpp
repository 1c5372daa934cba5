/*
 * Builds the tile from two children, a frame filling it and an image above, and switches between
 * empty, colour and picture through the frame's brush and the image's visibility. Both loaders
 * hide the image, try the name as a colour, and show the image again only after a successful load.
 * Sizes run from resize through setWidth and setHeight to setPosition, and the image is inset by
 * the pen width current at that moment.
 */
#include "TMyImage.h"

#include "ControlWidget.h"
#include "FileSystem.h"
#include "Jpeg.h"

#include <QWidget>
#include <algorithm>
#include <string_view>

namespace {

struct NamedColour {
    const char* name;
    TColor colour;
};
// Matched in this order.
constexpr NamedColour Colours[] = {
    {"zielony", RGB(0x58, 0xBF, 0x0D)},   {"czarny", RGB(0x00, 0x00, 0x00)},  {"czerwony", RGB(0xE6, 0x00, 0x00)},
    {"biały", RGB(0xFF, 0xFF, 0xFF)},     {"żółty", RGB(0xFF, 0xFF, 0x00)},   {"szary", RGB(0xC0, 0xC0, 0xC0)},
    {"popielaty", RGB(0xD2, 0xD2, 0xD2)}, {"brązowy", RGB(0x95, 0x52, 0x00)}, {"pomarańczowy", RGB(0xFF, 0x98, 0x1A)},
};

}  // namespace

TMyImage::TMyImage(TComponent* owner) : TWinControl(owner) {
    // A plain widget of its own, on which the frame and the picture paint,
    // unless the windowed control already came with one.
    if (!Widget()) {
        auto* widget = new Hosted<QWidget>(this);
        widget->setFocusPolicy(Qt::NoFocus);
        AttachWidget(widget);
    }
    frame = new TShape(this);
    image = new TImage(this);
    image->OnClick = Closure(this, &TMyImage::OnImageClick);
    // Empty until a picture loads: a click on the bare frame sets no flag.
    image->Visible = false;
    // The parent must be set before init runs, because the resize inside init takes every measure
    // from it.
    if (auto* parent = dynamic_cast<TWinControl*>(owner)) Parent = parent;
    frame->Parent = this;
    image->Parent = this;
    image->BringToFront();
    init();
}

void TMyImage::init() {
    frame->Align = alClient;
    // This width lasts only while there is no parent; otherwise the resize below replaces it.
    frame->Pen->Width = 8;
    frame->Pen->Color = clGreen;
    frame->Brush->Color = Color;
    image->Proportional = true;
    widthProportion = 1.0f / 3;
    spareProportion1 = 1.0f;
    spareProportion2 = 1.0f;
    topProportion = 0.125f;
    resize();
    image->Tag = 0;
}

// The products are formed in double from the float proportions.
void TMyImage::resize() {
    const TWinControl* parent = Parent;
    if (!parent) return;
    // The pen comes first, since the setters below read it to inset the picture. A parent of 1024
    // by 768 gives a pen of 8, a side of 341, a picture side of 325, and a place 96 down and 341
    // across.
    frame->Pen->Width = parent->Width / 128;
    setWidth(static_cast<int>(parent->Width * static_cast<double>(widthProportion)));
    setHeight(Width);
    setPosition();
}

void TMyImage::setPosition() {
    const TWinControl* parent = Parent;
    if (!parent) return;
    setTop(static_cast<int>(parent->Height * static_cast<double>(topProportion)));
    setLeft((parent->Width - Width) / 2);
}

void TMyImage::setTop(int top) {
    Top = top;
    image->Top = penWidth();
}

void TMyImage::setLeft(int left) {
    Left = left;
    image->Left = penWidth();
}

// A side of 10 with a pen of 8 gives 0 instead of -6.
int TMyImage::inner(int side) const { return std::max(0, side - 2 * penWidth()); }

void TMyImage::setWidth(int width) {
    Width = width;
    image->Width = inner(Width);
    setHeight(width);
}

void TMyImage::setHeight(int height) {
    Height = height;
    image->Height = inner(Height);
}

bool TMyImage::changeColor(const AnsiString& name) {
    std::string_view rest = name.view();
    // Archive keys separate folders with "\", file paths here with "/".
    if (const auto folder = rest.find_last_of("\\/"); folder != std::string_view::npos) rest.remove_prefix(folder + 1);
    // "std\zielony.jpg" is cut down to "zielony" and matches; "zielony.bmp" keeps its ending and
    // does not.
    if (const auto extension = rest.find(".jpg"); extension != std::string_view::npos) rest = rest.substr(0, extension);
    for (const NamedColour& c : Colours) {
        if (rest != c.name) continue;
        frame->Brush->Color = c.colour;
        return true;
    }
    return false;
}

bool TMyImage::LoadFromFile(const AnsiString& path) {
    // Hidden before anything can fail, so no early return leaves the previous picture showing.
    image->Visible = false;
    // The colour test comes first, so a file called "szary.jpg" is not opened even if it exists.
    // False here can therefore also mean that the tile has just changed colour.
    if (changeColor(path) || !FileExists(path)) return false;
    try {
        image->Picture->LoadFromFile(path);
    } catch (const Exception&) {
        return false;
    }
    image->BringToFront();
    image->Visible = true;
    return true;
}

bool TMyImage::LoadJpgFromResDat(const AnsiString& name, RESDATFILE& archive) {
    image->Visible = false;
    if (changeColor(name)) return false;
    const int index = archive.findEntry(name);
    if (index < 0) return false;
    // Only EJPEG is turned into a false result; an exception of an unrelated type goes on to the
    // caller, with the picture still hidden.
    try {
        archive.loadJpg(index, image);
    } catch (const EJPEG&) {
        return false;
    }
    image->BringToFront();
    image->Visible = true;
    return true;
}

// The picture is only hidden, not unloaded, and the click flag in Tag keeps its value.
void TMyImage::Free() {
    frame->Brush->Color = Color;
    image->Visible = false;
}

void TMyImage::OnImageClick(TObject*) { image->Tag = 1; }

void Register() {}
