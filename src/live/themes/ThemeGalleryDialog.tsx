// "Meus Temas e Modelos": the built-in and saved themes as cards (ThemeGrid), the two ways to
// apply a theme (each closes the gallery), the deletion of saved ones, and the theme editor in
// place of the grid. The list comes from the saved-theme store, whose first use creates the file.
//
// Work in the editor is never lost by accident: Escape, the close button and a press on the
// backdrop all reach this gallery's closer (rank "themes" in the Escape order), which asks
// before it throws changes away. "Cancelar" and "Voltar à galeria" are asked for, and leave at once.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import { Dialog } from '../../lib/ui/Dialog';
import { NoticeBar, type Notice } from '../../lib/ui/NoticeBar';
import type { Theme } from '../../model/theme';
import { scheduleMediaOf } from '../../render/backgrounds/pickerMedia';
import type { MediaKind } from '../../render/backgrounds/pickerRules';
import type { SavedThemeEntry } from '../../render/builtinThemes';
import { draftOfEntry, newThemeDraft } from '../../render/editors/themeEditor';
import { savedThemes } from '../../render/themeStore';
import { ColourPicker } from '../style/ColourPicker';
import { useThemeOperations } from '../style/useThemeOperations';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import type { PickerSources } from './ThemeBackgroundField';
import { ThemeEditor } from './ThemeEditor';
import { ThemeGrid } from './ThemeGrid';
import { useThemeEditorSession } from './useThemeEditorSession';

export interface ThemeGalleryDialogProps {
  onClose: () => void;
  /** Opens straight on a new theme in the editor (the menu's "Novo Tema"). */
  startWithNewTheme?: boolean;
}

const SUCCESS_NOTICE_MS = 3000;

const deleteMessage = (name: string) => `Deseja realmente excluir o tema "${name}"? Esta ação removerá o arquivo de tema permanentemente.`;

function usePickerSources(): PickerSources {
  const { uploadMedia } = useLibraryActions();
  const items = useWorkingSet((set) => set.workingItems);
  const scheduleMedia = useCallback((kind: MediaKind) => scheduleMediaOf(items, kind), [items]);
  return useMemo(() => ({ ColourPicker, upload: uploadMedia, scheduleMedia }), [uploadMedia, scheduleMedia]);
}

export function ThemeGalleryDialog({ onClose, startWithNewTheme = false }: ThemeGalleryDialogProps) {
  const [entries, setEntries] = useState<SavedThemeEntry[]>([]);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [deleting, setDeleting] = useState<SavedThemeEntry | null>(null);
  const [askingDiscard, setAskingDiscard] = useState(false);
  const operations = useThemeOperations();
  const hasSelection = useWorkingSet((set) => set.selectedItemId !== null);
  const picker = usePickerSources();

  const reload = useCallback(() => savedThemes().list().then(setEntries), []);
  useEffect(() => {
    void reload();
  }, [reload]);
  const closeNotice = useCallback(() => setNotice(null), []);
  const editor = useThemeEditorSession({ initial: startWithNewTheme ? newThemeDraft() : null, onSaved: reload, showNotice: setNotice });

  const close = () => {
    if (!editor.changed) return onClose();
    setAskingDiscard(true);
    return false;
  };
  const remove = async (entry: SavedThemeEntry) => {
    setDeleting(null);
    const removed = await savedThemes().delete(entry.id);
    await reload();
    setNotice(removed
      ? { text: `Tema "${entry.name}" removido com sucesso.`, success: true }
      : { text: `Não foi possível excluir o tema "${entry.name}" do arquivo local.`, success: false });
  };
  const apply = (operation: (theme: Theme) => void, theme: Theme) => {
    operation(theme);
    onClose();
  };

  return (
    <Dialog open onClose={close} title="Meus Temas e Modelos" icon="palette" size="gallery" escapeRank="themes">
      <NoticeBar notice={notice} onClose={closeNotice} successMs={SUCCESS_NOTICE_MS} className="mb-3" />
      {editor.draft ? (
        <ThemeEditor
          draft={editor.draft}
          onChange={editor.change}
          saving={editor.saving}
          onLeave={editor.leave}
          onSave={() => void editor.save()}
          onApplyToSong={hasSelection ? () => apply(operations.applySavedToSong, editor.draft!.theme) : undefined}
          onApplyToSchedule={() => apply(operations.applySavedToSchedule, editor.draft!.theme)}
          picker={picker}
        />
      ) : (
        <ThemeGrid
          entries={entries}
          onNewTheme={() => editor.start(newThemeDraft())}
          onEditTheme={(entry) => editor.start(draftOfEntry(entry))}
          onApplyToSong={hasSelection ? (entry) => apply(operations.applySavedToSong, entry.theme) : undefined}
          onApplyToSchedule={(entry) => apply(operations.applySavedToSchedule, entry.theme)}
          onDelete={setDeleting}
        />
      )}
      <ConfirmDialog
        open={deleting !== null}
        title="Excluir Modelo de Tema"
        message={deleting ? deleteMessage(deleting.name) : ''}
        confirmLabel="EXCLUIR"
        onCancel={() => setDeleting(null)}
        onConfirm={() => deleting && void remove(deleting)}
      />
      <ConfirmDialog
        open={askingDiscard}
        title="Descartar alterações"
        message="Este tema tem alterações que não foram salvas. Deseja descartá-las?"
        cancelLabel="Cancelar"
        confirmLabel="Descartar"
        onCancel={() => setAskingDiscard(false)}
        onConfirm={() => {
          setAskingDiscard(false);
          onClose();
        }}
      />
    </Dialog>
  );
}
