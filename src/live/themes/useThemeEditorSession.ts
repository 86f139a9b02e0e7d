// The theme editor's working state inside the gallery: the draft against where it started, and
// the save. A save that the file did not take is a failure shown as one (never as success); the
// form stays, and the entry the store kept in memory becomes the draft's, so trying again replaces
// it instead of making a twin.
import { useCallback, useState } from 'react';
import type { Notice } from '../../lib/ui/NoticeBar';
import { draftChanged, saveRequest, savedNotice, type ThemeDraft } from '../../render/editors/themeEditor';
import { savedThemes } from '../../render/themeStore';

const NOT_WRITTEN = 'Não foi possível salvar o tema no arquivo local.';

interface Session {
  start: ThemeDraft;
  draft: ThemeDraft;
}

export interface ThemeEditorSession {
  /** The draft being edited; null while the grid shows. */
  draft: ThemeDraft | null;
  /** Whether leaving would lose work. */
  changed: boolean;
  saving: boolean;
  start(draft: ThemeDraft): void;
  change(draft: ThemeDraft): void;
  /** Back to the grid, without a question. */
  leave(): void;
  save(): Promise<void>;
}

export interface ThemeEditorSessionOptions {
  initial: ThemeDraft | null;
  /** After a save the file took: the gallery reloads its list. */
  onSaved: () => Promise<unknown>;
  showNotice: (notice: Notice) => void;
}

export function useThemeEditorSession({ initial, onSaved, showNotice }: ThemeEditorSessionOptions): ThemeEditorSession {
  const [session, setSession] = useState<Session | null>(() => initial && { start: initial, draft: initial });
  const [saving, setSaving] = useState(false);
  const start = useCallback((draft: ThemeDraft) => setSession({ start: draft, draft }), []);
  const change = useCallback((draft: ThemeDraft) => setSession((current) => current && { ...current, draft }), []);
  const leave = useCallback(() => setSession(null), []);

  const save = async () => {
    if (!session) return;
    const request = saveRequest(session.draft);
    if (!request.ok) {
      showNotice({ text: request.message, success: false });
      return;
    }
    setSaving(true);
    try {
      const { entry, written } = await savedThemes().save(request.name, request.description, request.theme, request.id);
      if (!written) {
        setSession((current) => current && { ...current, draft: { ...current.draft, entryId: entry.id } });
        throw new Error('o arquivo de temas não foi gravado');
      }
      setSession(null);
      await onSaved();
      showNotice({ text: savedNotice(request.name), success: true });
    } catch (failure) {
      console.error('Erro ao salvar tema:', failure);
      showNotice({ text: NOT_WRITTEN, success: false });
    } finally {
      setSaving(false);
    }
  };

  return {
    draft: session?.draft ?? null,
    changed: session !== null && draftChanged(session.start, session.draft),
    saving,
    start,
    change,
    leave,
    save,
  };
}
