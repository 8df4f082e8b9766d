#pragma once

class QTranslator;

namespace rivo::widgets {

// Loads Qt's own Japanese texts (the file, folder, colour and printer dialogs, the edit
// menus of input boxes) into the application. The translator belongs to the application;
// null when the machine has no Japanese Qt translations, and Qt's English texts stay.
QTranslator* installQtTranslations();

}  // namespace rivo::widgets
