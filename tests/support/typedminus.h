#pragma once

#include <QStringList>

class QWidget;

// Types "-1", key by key as a user types it, into every field of the window
// the user can type into (line edits, and the text of editable combo boxes
// and of spin boxes; not disabled or read-only ones). Returns the object
// names of the fields typed into, and in `dropped` those whose text then was
// not "-1": a minus dropped by the field turns "-1" into 1.
QStringList typeMinusIntoEveryField(QWidget* window, QStringList& dropped);
