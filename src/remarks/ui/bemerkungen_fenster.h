#pragma once
// `TFo_Bemerkungen`, the remarks editor: a rich-text editor with menu,
// toolbar, ruler and caret position, for the remarks of a month (saved to
// the data server, changeable only while the day view is in an edit mode)
// or for the overview of a year (saved on this workstation only).

#include "remarks/bemerkungen.h"

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPrinter;
class QTextCharFormat;
class QTextEdit;

namespace tavona::bemerkung {

class TLineal;

class TFo_Bemerkungen : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Bemerkungen(Bemerkungsumgebung umgebung, QWidget* eltern = nullptr);
    ~TFo_Bemerkungen() override;

    // The editor that is open now, if any.
    static TFo_Bemerkungen* offen();

    // The month's remark file; an empty or missing file gives a new document
    // with the month heading. Read only unless `erlaubt`.
    void Monat_zeigen(const Monatsbemerkung& monat, bool erlaubt);
    // The overview file of the year.
    void Jahr_zeigen(int jahr, const std::filesystem::path& datei);
    // Typing in the editor counts as activity of the day view (its edit time-out).
    void Aktivitaet_melden(std::function<void()> aktivitaet) {
        aktivitaet_ = std::move(aktivitaet);
    }

    // The commands of the menu and the toolbar.
    void Neu();
    bool Oeffnen(const QString& pfad);
    // The month document goes to the server, every other to its file; a
    // document without a file is saved under a name the user chooses.
    bool Speichern();
    // Writes a copy under `pfad` (".RTF" added to a name without extension;
    // ".TXT"/".TVW" as plain text); an existing file is asked about first.
    bool Speichern_als(const QString& pfad);
    void Drucken(QPrinter& drucker);

    // Closing: unsaved changes are asked about first.
    void reject() override;

    Bemerktyp typ() const { return typ_; }
    const std::filesystem::path& FFileName() const { return datei_; }
    bool geaendert() const;
    bool erlaubt() const { return erlaubt_; }
    QTextEdit* Editor() const { return editor_; }
    TLineal* Lineal() const { return lineal_; }
    QLabel* Statuszeile() const { return status_; }
    QFontComboBox* Schriftwahl() const { return schrift_; }
    QComboBox* Groessenwahl() const { return groesse_; }
    // A command of the menu or toolbar by its caption ("Fett", "Speichern", ...).
    QAction* Aktion(const QString& text) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void bauen();
    void Menue_bauen();
    QAction* Befehl(const QString& text, const QKeySequence& taste, std::function<void()> tun);
    QAction* Schalter(const QString& text, const QKeySequence& taste,
                      std::function<void(bool)> tun);
    void Schreibschutz_setzen(bool nur_lesen);
    void Dokument_zeigen(const Rtf_Dokument& dokument);
    bool Datei_schreiben(const std::filesystem::path& pfad);
    bool Speichern_als_waehlen();
    void Drucken_waehlen();
    void Farbe_waehlen();
    void Einzug(int schritt);
    void Zeichen_aendern(const QTextCharFormat& format);
    void Format_zeigen();
    void Lineal_anpassen();
    void Einzuege_uebernehmen(qreal links, qreal erste_Zeile, qreal rechts);

    Bemerkungsumgebung u_;
    Bemerktyp typ_ = Bemerktyp::Monat;
    std::optional<Monatsbemerkung> monat_;
    std::filesystem::path datei_; // `FFileName`; empty for a new document
    bool erlaubt_ = true;
    std::function<void()> aktivitaet_;

    QTextEdit* editor_ = nullptr;
    TLineal* lineal_ = nullptr;
    QLabel* status_ = nullptr;
    QFontComboBox* schrift_ = nullptr;
    QComboBox* groesse_ = nullptr;
    QList<QAction*> bearbeiten_; // off while the document may not be changed
};

} // namespace tavona::bemerkung
