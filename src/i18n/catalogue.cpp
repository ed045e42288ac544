/*
 * Builds the table that text() in i18n.cpp searches first by key and then by language code.
 * Placeholders are filled by name, so languages may order them differently: err_download starts
 * with {name} in German and has it near the middle in English. With log_files_updated, "de" and a
 * count of 3, the lookup ends in "✅ Aktualisierte Dateien: 3". TEXTS is filled during static
 * initialization, so a global initializer in another source file can't rely on it being ready. Two
 * rows with the same key still compile, but the map keeps just one of them.
 */
#include "i18n/catalogue.h"

namespace zunvex::i18n {
namespace {

// The order of the arguments is the only link between a sentence and its language: English,
// Portuguese, Spanish, Polish, German. All five have the same type, so two swapped translations
// compile and show up under the wrong language. The Entry holds views, not copies, so the
// arguments must outlive the table, as string literals do, and none may be null. An empty string
// counts as untranslated, and text() then takes the FALLBACK template. A new language needs a
// parameter and a code here, and an argument in each row of TEXTS.
Entry _t(const char* en, const char* pt, const char* es, const char* pl, const char* de) {
    return {{"en", en}, {"pt", pt}, {"es", es}, {"pl", pl}, {"de", de}};
}

}  // namespace

// The player is addressed informally: você, tú, ty, du. A count stands after a colon where it
// would otherwise need a plural form, which in Polish is always.
// clang-format off
const std::map<std::string_view, Entry> TEXTS = {
    // Window, title bar and connection
    {"language_tooltip", _t("Language", "Idioma", "Idioma", "Język", "Sprache")},
    {"language_title", _t("LANGUAGE", "IDIOMA", "IDIOMA", "JĘZYK", "SPRACHE")},
    {"settings_tooltip", _t(
        "Settings",
        "Configurações",
        "Ajustes",
        "Ustawienia",
        "Einstellungen")},
    {"minimize_tooltip", _t("Minimize", "Minimizar", "Minimizar", "Minimalizuj", "Minimieren")},
    {"close_tooltip", _t("Close", "Fechar", "Cerrar", "Zamknij", "Schließen")},
    {"patch_button", _t(
        "📰 Patch Notes",
        "📰 Patch Notes",
        "📰 Notas del parche",
        "📰 Lista zmian",
        "📰 Patchnotes")},
    {"patch_button_new_1", _t(
        "📰 Patch Notes  •  1 new",
        "📰 Patch Notes  •  1 nova",
        "📰 Notas del parche  •  1 nueva",
        "📰 Lista zmian  •  nowe: 1",
        "📰 Patchnotes  •  1 neu")},
    {"patch_button_new", _t(
        "📰 Patch Notes  •  {count} new",
        "📰 Patch Notes  •  {count} novas",
        "📰 Notas del parche  •  {count} nuevas",
        "📰 Lista zmian  •  nowe: {count}",
        "📰 Patchnotes  •  {count} neu")},
    {"play", _t("PLAY", "JOGAR", "JUGAR", "GRAJ", "SPIELEN")},
    {"version", _t(
        "Launcher v{version}",
        "Launcher v{version}",
        "Launcher v{version}",
        "Launcher v{version}",
        "Launcher v{version}")},
    {"connection_connecting", _t(
        "● Connecting...",
        "● Conectando...",
        "● Conectando...",
        "● Łączenie...",
        "● Verbinde...")},
    {"connection_online", _t("● Online", "● Online", "● En línea", "● Online", "● Online")},
    {"connection_offline", _t(
        "● Offline",
        "● Offline",
        "● Sin conexión",
        "● Offline",
        "● Offline")},

    // Status line
    {"status_ready", _t("🟢 Ready", "🟢 Pronto", "🟢 Listo", "🟢 Gotowe", "🟢 Bereit")},
    {"status_checking", _t(
        "🔍 Checking for updates...",
        "🔍 Procurando atualizações...",
        "🔍 Buscando actualizaciones...",
        "🔍 Sprawdzanie aktualizacji...",
        "🔍 Suche nach Updates...")},
    {"status_updating_launcher", _t(
        "⬇️ Updating the launcher...",
        "⬇️ Atualizando o launcher...",
        "⬇️ Actualizando el launcher...",
        "⬇️ Aktualizowanie launchera...",
        "⬇️ Launcher wird aktualisiert...")},
    {"status_restarting", _t(
        "🔁 Restarting the launcher...",
        "🔁 Reiniciando o launcher...",
        "🔁 Reiniciando el launcher...",
        "🔁 Ponowne uruchamianie launchera...",
        "🔁 Launcher wird neu gestartet...")},
    {"status_ready_to_play", _t(
        "✅ Ready to play",
        "✅ Pronto para jogar",
        "✅ Listo para jugar",
        "✅ Gotowe do gry",
        "✅ Bereit zum Spielen")},
    {"status_blocked", _t(
        "⛔ Update blocked by the security check",
        "⛔ Atualização bloqueada pela verificação de segurança",
        "⛔ Actualización bloqueada por la comprobación de seguridad",
        "⛔ Aktualizacja zablokowana przez kontrolę bezpieczeństwa",
        "⛔ Update von der Sicherheitsprüfung blockiert")},
    {"status_update_failed", _t(
        "⚠️ Update failed",
        "⚠️ Falha na atualização",
        "⚠️ Error al actualizar",
        "⚠️ Aktualizacja nie powiodła się",
        "⚠️ Update fehlgeschlagen")},
    {"status_install_failed", _t(
        "❌ The client could not be installed",
        "❌ Não foi possível instalar o cliente",
        "❌ No se pudo instalar el cliente",
        "❌ Nie udało się zainstalować klienta",
        "❌ Der Client konnte nicht installiert werden")},
    {"status_game_started", _t(
        "🚀 Game started",
        "🚀 Jogo iniciado",
        "🚀 Juego iniciado",
        "🚀 Gra uruchomiona",
        "🚀 Spiel gestartet")},
    {"status_launch_failed", _t(
        "❌ Launch failed",
        "❌ Falha ao iniciar",
        "❌ Error al iniciar",
        "❌ Nie udało się uruchomić gry",
        "❌ Start fehlgeschlagen")},
    {"status_unexpected", _t(
        "❌ Unexpected error (see launcher.log)",
        "❌ Erro inesperado (veja o launcher.log)",
        "❌ Error inesperado (consulta launcher.log)",
        "❌ Nieoczekiwany błąd (zobacz launcher.log)",
        "❌ Unerwarteter Fehler (siehe launcher.log)")},
    {"status_checking_files", _t(
        "Checking files...",
        "Verificando arquivos...",
        "Comprobando archivos...",
        "Sprawdzanie plików...",
        "Dateien werden geprüft...")},
    {"status_repair_checking", _t(
        "Repairing: checking every file...",
        "Reparando: verificando todos os arquivos...",
        "Reparando: comprobando todos los archivos...",
        "Naprawa: sprawdzanie wszystkich plików...",
        "Reparatur: Alle Dateien werden geprüft...")},
    {"status_downloading", _t(
        "Downloading {count} files...",
        "Baixando {count} arquivos...",
        "Descargando {count} archivos...",
        "Pobieranie plików: {count}...",
        "{count} Dateien werden heruntergeladen...")},
    {"status_download_progress", _t(
        "Downloading {done}/{total} files - {done_mb}/{total_mb} MB",
        "Baixando {done}/{total} arquivos - {done_mb}/{total_mb} MB",
        "Descargando {done}/{total} archivos - {done_mb}/{total_mb} MB",
        "Pobieranie plików {done}/{total} - {done_mb}/{total_mb} MB",
        "Download {done}/{total} Dateien - {done_mb}/{total_mb} MB")},

    // Activity log
    {"log_welcome", _t(
        "🎮 Welcome to {server}!",
        "🎮 Bem-vindo ao {server}!",
        "🎮 ¡Bienvenido a {server}!",
        "🎮 Witamy w {server}!",
        "🎮 Willkommen bei {server}!")},
    {"log_language", _t(
        "🌐 Language: {name}",
        "🌐 Idioma: {name}",
        "🌐 Idioma: {name}",
        "🌐 Język: {name}",
        "🌐 Sprache: {name}")},
    {"log_launcher_available", _t(
        "🧰 Launcher {version} is available, installing it...",
        "🧰 O launcher {version} está disponível, instalando...",
        "🧰 El launcher {version} está disponible, instalándolo...",
        "🧰 Dostępny jest launcher {version}, trwa instalacja...",
        "🧰 Launcher {version} ist verfügbar und wird installiert...")},
    {"log_launcher_update_blocked", _t(
        "🛡 Windows blocked the launcher's update (antivirus). The game updates as usual; the launcher tries again tomorrow.",
        "🛡 O Windows bloqueou a atualização do launcher (antivírus). O jogo é atualizado normalmente; o launcher tenta de novo amanhã.",
        "🛡 Windows bloqueó la actualización del launcher (antivirus). El juego se actualiza como siempre; el launcher lo intentará de nuevo mañana.",
        "🛡 System Windows zablokował aktualizację launchera (antywirus). Gra aktualizuje się jak zwykle; launcher spróbuje ponownie jutro.",
        "🛡 Windows hat das Launcher-Update blockiert (Virenschutz). Das Spiel wird wie gewohnt aktualisiert; der Launcher versucht es morgen erneut.")},
    {"log_launcher_update_failed", _t(
        "⚠ The launcher's update failed: {error}. The game updates as usual; the launcher tries again tomorrow.",
        "⚠ A atualização do launcher falhou: {error}. O jogo é atualizado normalmente; o launcher tenta de novo amanhã.",
        "⚠ La actualización del launcher falló: {error}. El juego se actualiza como siempre; el launcher lo intentará de nuevo mañana.",
        "⚠ Aktualizacja launchera nie powiodła się: {error}. Gra aktualizuje się jak zwykle; launcher spróbuje ponownie jutro.",
        "⚠ Das Launcher-Update ist fehlgeschlagen: {error}. Das Spiel wird wie gewohnt aktualisiert; der Launcher versucht es morgen erneut.")},
    {"log_files_updated", _t(
        "✅ {count} files updated",
        "✅ Arquivos atualizados: {count}",
        "✅ Archivos actualizados: {count}",
        "✅ Zaktualizowane pliki: {count}",
        "✅ Aktualisierte Dateien: {count}")},
    {"log_files_removed", _t(
        "🧹 {count} old files removed",
        "🧹 Arquivos antigos removidos: {count}",
        "🧹 Archivos antiguos eliminados: {count}",
        "🧹 Usunięte stare pliki: {count}",
        "🧹 Entfernte alte Dateien: {count}")},
    {"log_client_updated", _t(
        "✅ The client is updated",
        "✅ O cliente está atualizado",
        "✅ El cliente está actualizado",
        "✅ Klient jest aktualny",
        "✅ Der Client ist auf dem neuesten Stand")},
    {"log_client_updated_repair", _t(
        "✅ The client is updated (every file checked)",
        "✅ O cliente está atualizado (todos os arquivos foram verificados)",
        "✅ El cliente está actualizado (se comprobaron todos los archivos)",
        "✅ Klient jest aktualny (sprawdzono wszystkie pliki)",
        "✅ Der Client ist auf dem neuesten Stand (alle Dateien geprüft)")},
    {"log_blocked", _t(
        "⛔ {error} - nothing was installed",
        "⛔ {error} - nada foi instalado",
        "⛔ {error} - no se instaló nada",
        "⛔ {error} - niczego nie zainstalowano",
        "⛔ {error} - es wurde nichts installiert")},
    {"log_error", _t("❌ {error}", "❌ {error}", "❌ {error}", "❌ {error}", "❌ {error}")},
    {"log_unexpected", _t(
        "❌ Unexpected error: {error}",
        "❌ Erro inesperado: {error}",
        "❌ Error inesperado: {error}",
        "❌ Nieoczekiwany błąd: {error}",
        "❌ Unerwarteter Fehler: {error}")},
    {"log_repairing", _t(
        "🛠 Repairing the client...",
        "🛠 Reparando o cliente...",
        "🛠 Reparando el cliente...",
        "🛠 Naprawianie klienta...",
        "🛠 Client wird repariert...")},
    {"log_starting_game", _t(
        "🚀 Starting the game...",
        "🚀 Iniciando o jogo...",
        "🚀 Iniciando el juego...",
        "🚀 Uruchamianie gry...",
        "🚀 Spiel wird gestartet...")},
    {"log_client_started", _t(
        "🚀 Client started",
        "🚀 Cliente iniciado",
        "🚀 Cliente iniciado",
        "🚀 Klient uruchomiony",
        "🚀 Client gestartet")},
    {"log_launch_failed", _t(
        "❌ Failed to launch: {error}",
        "❌ Falha ao iniciar: {error}",
        "❌ No se pudo iniciar: {error}",
        "❌ Nie udało się uruchomić: {error}",
        "❌ Start fehlgeschlagen: {error}")},

    // Dialogs and their buttons
    {"blocked_text", _t(
        "The update did not pass the security check, so nothing was installed and your current files were kept.",
        "A atualização não passou na verificação de segurança, por isso nada foi instalado e seus arquivos atuais foram mantidos.",
        "La actualización no superó la comprobación de seguridad, así que no se instaló nada y se conservaron tus archivos actuales.",
        "Aktualizacja nie przeszła kontroli bezpieczeństwa, więc niczego nie zainstalowano, a Twoje obecne pliki zostały zachowane.",
        "Das Update hat die Sicherheitsprüfung nicht bestanden. Daher wurde nichts installiert und deine aktuellen Dateien bleiben erhalten.")},
    {"blocked_retry", _t(
        "Try again in a few minutes. If it keeps happening, reinstall the launcher from the website.",
        "Tente de novo em alguns minutos. Se continuar acontecendo, reinstale o launcher pelo site.",
        "Inténtalo de nuevo en unos minutos. Si sigue ocurriendo, reinstala el launcher desde el sitio web.",
        "Spróbuj ponownie za kilka minut. Jeśli problem będzie się powtarzał, zainstaluj launcher ponownie ze strony internetowej.",
        "Versuche es in ein paar Minuten erneut. Wenn es weiterhin passiert, installiere den Launcher von der Website neu.")},
    {"dlg_update_blocked", _t(
        "Update blocked",
        "Atualização bloqueada",
        "Actualización bloqueada",
        "Aktualizacja zablokowana",
        "Update blockiert")},
    {"dlg_update_failed", _t(
        "Update failed",
        "Falha na atualização",
        "Error al actualizar",
        "Aktualizacja nie powiodła się",
        "Update fehlgeschlagen")},
    {"dlg_update_failed_text", _t(
        "The client could not be updated.",
        "Não foi possível atualizar o cliente.",
        "No se pudo actualizar el cliente.",
        "Nie udało się zaktualizować klienta.",
        "Der Client konnte nicht aktualisiert werden.")},
    {"dlg_play_anyway", _t(
        "Play with the current files anyway?",
        "Jogar mesmo assim com os arquivos atuais?",
        "¿Jugar de todos modos con los archivos actuales?",
        "Grać mimo to z obecnymi plikami?",
        "Trotzdem mit den aktuellen Dateien spielen?")},
    {"dlg_repair_title", _t(
        "Repair Client",
        "Reparar cliente",
        "Reparar cliente",
        "Naprawa klienta",
        "Client reparieren")},
    {"dlg_repair_text", _t(
        "Check every client file and download again the missing or damaged ones?\n\nClose the game before repairing.",
        "Verificar todos os arquivos do cliente e baixar de novo os ausentes ou danificados?\n\nFeche o jogo antes de reparar.",
        "¿Comprobar todos los archivos del cliente y volver a descargar los que falten o estén dañados?\n\nCierra el juego antes de reparar.",
        "Sprawdzić wszystkie pliki klienta i ponownie pobrać brakujące lub uszkodzone?\n\nPrzed naprawą zamknij grę.",
        "Alle Client-Dateien prüfen und fehlende oder beschädigte neu herunterladen?\n\nSchließe das Spiel vor der Reparatur.")},
    {"dlg_launch_error", _t(
        "Launch Error",
        "Erro ao iniciar",
        "Error al iniciar",
        "Błąd uruchamiania",
        "Startfehler")},
    {"dlg_launch_error_text", _t(
        "Failed to start the game: {error}",
        "Não foi possível iniciar o jogo: {error}",
        "No se pudo iniciar el juego: {error}",
        "Nie udało się uruchomić gry: {error}",
        "Das Spiel konnte nicht gestartet werden: {error}")},
    {"btn_yes", _t("Yes", "Sim", "Sí", "Tak", "Ja")},
    {"btn_no", _t("No", "Não", "No", "Nie", "Nein")},
    {"btn_ok", _t("OK", "OK", "OK", "OK", "OK")},
    {"invalid_settings", _t(
        "Invalid launcher settings: {error}",
        "Configurações do launcher inválidas: {error}",
        "Ajustes del launcher no válidos: {error}",
        "Nieprawidłowe ustawienia launchera: {error}",
        "Ungültige Launcher-Einstellungen: {error}")},

    // Settings dialog
    {"settings_title", _t(
        "⚙️ Launcher Settings",
        "⚙️ Configurações do launcher",
        "⚙️ Ajustes del launcher",
        "⚙️ Ustawienia launchera",
        "⚙️ Launcher-Einstellungen")},
    {"settings_install_dir", _t(
        "Installation Directory",
        "Pasta de instalação",
        "Carpeta de instalación",
        "Folder instalacji",
        "Installationsordner")},
    {"settings_current", _t(
        "Current: {path}",
        "Atual: {path}",
        "Actual: {path}",
        "Obecny: {path}",
        "Aktuell: {path}")},
    {"settings_open_folder", _t(
        "📂 Open Installation Folder",
        "📂 Abrir pasta de instalação",
        "📂 Abrir carpeta de instalación",
        "📂 Otwórz folder instalacji",
        "📂 Installationsordner öffnen")},
    {"settings_error", _t("Error", "Erro", "Error", "Błąd", "Fehler")},
    {"settings_open_failed", _t(
        "Failed to open folder: {error}",
        "Não foi possível abrir a pasta: {error}",
        "No se pudo abrir la carpeta: {error}",
        "Nie udało się otworzyć folderu: {error}",
        "Der Ordner konnte nicht geöffnet werden: {error}")},
    {"settings_update_group", _t(
        "Client Update",
        "Atualização do cliente",
        "Actualización del cliente",
        "Aktualizacja klienta",
        "Client-Update")},
    {"settings_update_info", _t(
        "The launcher checks for updates when it opens and before every game.\nRepair checks every file and downloads again the missing or damaged ones.",
        "O launcher procura atualizações ao abrir e sempre antes de iniciar o jogo.\nO reparo verifica todos os arquivos e baixa de novo os ausentes ou danificados.",
        "El launcher busca actualizaciones al abrirse y cada vez que se inicia el juego.\nLa reparación comprueba todos los archivos y vuelve a descargar los que falten o estén dañados.",
        "Launcher sprawdza aktualizacje po uruchomieniu i przed każdą grą.\nNaprawa sprawdza wszystkie pliki i ponownie pobiera brakujące lub uszkodzone.",
        "Der Launcher sucht beim Öffnen und vor jedem Spielstart nach Updates.\nDie Reparatur prüft alle Dateien und lädt fehlende oder beschädigte neu herunter.")},
    {"settings_check_updates", _t(
        "🔄 Check for Updates",
        "🔄 Procurar atualizações",
        "🔄 Buscar actualizaciones",
        "🔄 Sprawdź aktualizacje",
        "🔄 Nach Updates suchen")},
    {"settings_repair", _t(
        "🛠 Repair Client",
        "🛠 Reparar cliente",
        "🛠 Reparar cliente",
        "🛠 Napraw klienta",
        "🛠 Client reparieren")},
    {"settings_close", _t("✅ Close", "✅ Fechar", "✅ Cerrar", "✅ Zamknij", "✅ Schließen")},

    // Patch notes viewer
    {"patch_heading", _t(
        "Patch Notes",
        "Patch Notes",
        "Notas del parche",
        "Lista zmian",
        "Patchnotes")},
    {"patch_close", _t(
        "Close (Esc)",
        "Fechar (Esc)",
        "Cerrar (Esc)",
        "Zamknij (Esc)",
        "Schließen (Esc)")},
    {"patch_empty", _t(
        "No patch notes yet.",
        "Ainda não há patch notes.",
        "Aún no hay notas del parche.",
        "Lista zmian jest jeszcze pusta.",
        "Noch keine Patchnotes.")},
    {"tag_new", _t("NEW", "NOVA", "NUEVA", "NOWE", "NEU")},
    {"tag_server", _t("SERVER", "SERVIDOR", "SERVIDOR", "SERWER", "SERVER")},
    {"tag_client", _t("CLIENT", "CLIENTE", "CLIENTE", "KLIENT", "CLIENT")},
    {"tag_launcher", _t("LAUNCHER", "LAUNCHER", "LAUNCHER", "LAUNCHER", "LAUNCHER")},
    {"part_server", _t("Server", "Servidor", "Servidor", "Serwer", "Server")},
    {"part_client", _t("Client", "Cliente", "Cliente", "Klient", "Client")},
    {"part_launcher", _t("Launcher", "Launcher", "Launcher", "Launcher", "Launcher")},
    {"group_general", _t("General", "Geral", "General", "Ogólne", "Allgemein")},
    {"group_fixes", _t("Fixes", "Correções", "Correcciones", "Poprawki", "Fehlerbehebungen")},

    // Failures of the core
    {"err_cancelled", _t("Cancelled", "Cancelado", "Cancelado", "Anulowano", "Abgebrochen")},
    {"err_invalid_answer", _t(
        "Invalid answer from the update server",
        "Resposta inválida do servidor de atualizações",
        "Respuesta no válida del servidor de actualizaciones",
        "Nieprawidłowa odpowiedź serwera aktualizacji",
        "Ungültige Antwort vom Update-Server")},
    {"err_https_required", _t(
        "The update server must use HTTPS (require_https is on)",
        "O servidor de atualizações precisa usar HTTPS (require_https está ativado)",
        "El servidor de actualizaciones debe usar HTTPS (require_https está activado)",
        "Serwer aktualizacji musi używać HTTPS (opcja require_https jest włączona)",
        "Der Update-Server muss HTTPS verwenden (require_https ist aktiviert)")},
    {"err_no_signature", _t(
        "The update server sent an update list without a signature",
        "O servidor de atualizações enviou uma lista sem assinatura",
        "El servidor de actualizaciones envió una lista sin firma",
        "Serwer aktualizacji wysłał listę bez podpisu",
        "Der Update-Server hat eine Update-Liste ohne Signatur gesendet")},
    {"err_signature_invalid", _t(
        "The update list's signature is not valid",
        "A assinatura da lista de atualização não é válida",
        "La firma de la lista de actualización no es válida",
        "Podpis listy aktualizacji jest nieprawidłowy",
        "Die Signatur der Update-Liste ist ungültig")},
    {"err_unknown_format", _t(
        "The signed update list is in a format this launcher doesn't know",
        "A lista de atualização assinada está em um formato que este launcher não conhece",
        "La lista de actualización firmada tiene un formato que este launcher no conoce",
        "Podpisana lista aktualizacji ma format, którego ten launcher nie zna",
        "Die signierte Update-Liste hat ein Format, das dieser Launcher nicht kennt")},
    {"err_older_list", _t(
        "The update server sent an older update list (version {version}, this PC already took version {last})",
        "O servidor de atualizações enviou uma lista mais antiga (versão {version}; este PC já recebeu a versão {last})",
        "El servidor de actualizaciones envió una lista más antigua (versión {version}; este PC ya recibió la versión {last})",
        "Serwer aktualizacji wysłał starszą listę (wersja {version}, ten komputer ma już wersję {last})",
        "Der Update-Server hat eine ältere Liste gesendet (Version {version}, dieser PC hat bereits Version {last})")},
    {"err_unreachable", _t(
        "Could not reach the update server ({error})",
        "Não foi possível acessar o servidor de atualizações ({error})",
        "No se pudo conectar con el servidor de actualizaciones ({error})",
        "Nie udało się połączyć z serwerem aktualizacji ({error})",
        "Der Update-Server ist nicht erreichbar ({error})")},
    {"err_server", _t(
        "Update server error: {error}",
        "Erro do servidor de atualizações: {error}",
        "Error del servidor de actualizaciones: {error}",
        "Błąd serwera aktualizacji: {error}",
        "Fehler des Update-Servers: {error}")},
    {"err_invalid_file", _t(
        "Invalid file in the update list: {path}",
        "Arquivo inválido na lista de atualização: {path}",
        "Archivo no válido en la lista de actualización: {path}",
        "Nieprawidłowy plik na liście aktualizacji: {path}",
        "Ungültige Datei in der Update-Liste: {path}")},
    {"err_incomplete_list", _t(
        "The update list is incomplete, try again later",
        "A lista de atualização está incompleta, tente de novo mais tarde",
        "La lista de actualización está incompleta, inténtalo de nuevo más tarde",
        "Lista aktualizacji jest niekompletna, spróbuj ponownie później",
        "Die Update-Liste ist unvollständig, versuche es später erneut")},
    {"err_invalid_launcher", _t(
        "Invalid launcher in the update list",
        "Launcher inválido na lista de atualização",
        "Launcher no válido en la lista de actualización",
        "Nieprawidłowy launcher na liście aktualizacji",
        "Ungültiger Launcher in der Update-Liste")},
    {"err_larger", _t(
        "larger than in the signed update list",
        "maior do que na lista assinada",
        "es más grande que en la lista firmada",
        "jest większy niż na podpisanej liście",
        "größer als in der signierten Liste")},
    {"err_mismatch", _t(
        "it doesn't match the signed update list",
        "não corresponde à lista assinada",
        "no coincide con la lista firmada",
        "nie zgadza się z podpisaną listą",
        "stimmt nicht mit der signierten Liste überein")},
    {"err_download_check", _t(
        "The downloaded {name} failed the check: {reason}",
        "O arquivo baixado {name} não passou na verificação: {reason}",
        "El archivo descargado {name} no superó la comprobación: {reason}",
        "Pobrany plik {name} nie przeszedł kontroli: {reason}",
        "Die heruntergeladene Datei {name} hat die Prüfung nicht bestanden: {reason}")},
    {"err_download", _t(
        "Could not download {name}: {reason}",
        "Não foi possível baixar {name}: {reason}",
        "No se pudo descargar {name}: {reason}",
        "Nie udało się pobrać {name}: {reason}",
        "{name} konnte nicht heruntergeladen werden: {reason}")},
    {"err_installer_start", _t(
        "Could not start the launcher's installer ({error})",
        "Não foi possível iniciar o instalador do launcher ({error})",
        "No se pudo iniciar el instalador del launcher ({error})",
        "Nie udało się uruchomić instalatora launchera ({error})",
        "Das Installationsprogramm des Launchers konnte nicht gestartet werden ({error})")},
    {"err_not_installed", _t(
        "The client is not installed yet",
        "O cliente ainda não está instalado",
        "El cliente aún no está instalado",
        "Klient nie jest jeszcze zainstalowany",
        "Der Client ist noch nicht installiert")},
};
// clang-format on

}  // namespace zunvex::i18n
