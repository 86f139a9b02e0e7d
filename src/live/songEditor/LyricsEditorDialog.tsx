// The lyrics editor: title, artist, key and the lyrics of one song (or the verses of a
// passage), in blocks or as text, both on the one lyrics text. "SALVAR ALTERAÇÕES" hands the
// edited song to `onSave`; every other way out asks first when something changed.
import { useLayoutEffect, useMemo, useRef, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { TextField } from '../../lib/ui/TextField';
import { usableLineCount } from '../linesPerSlide';
import { autoSplitLyricsText } from '../lyricsText';
import { BlockEditor } from './BlockEditor';
import { guardedClose } from './discardGuard';
import type { EditableItem } from './editableItem';
import { editedSong, type EditorDraft } from './editedSong';
import { openingText } from './editorText';
import { LinesControl } from './LinesControl';
import { PresetMarkers } from './PresetMarkers';

export interface LyricsEditorDialogProps {
  item: EditableItem;
  /** The working theme's lines per slide, when the song has none of its own. */
  globalLinesPerSlide: number;
  onSave: (song: EditableItem) => void;
  onClose: () => void;
  /** The system's yes/no box unless a test gives another. */
  ask?: (question: string) => Promise<boolean>;
}

type Mode = 'blocos' | 'texto';

const TEXT_PLACEHOLDER = [
  'Digite a letra aqui...',
  '',
  'Pule uma linha em branco para criar o próximo slide.',
  'Use [Refrão] na primeira linha de um bloco para criar grupos.',
].join('\n');

const sameDraft = (a: EditorDraft, b: EditorDraft) =>
  a.title === b.title && a.artist === b.artist && a.key === b.key && a.text === b.text && a.lines === b.lines;

export function LyricsEditorDialog({ item, globalLinesPerSlide, onSave, onClose, ask }: LyricsEditorDialogProps) {
  const opening = useMemo(() => openingText(item), [item]);
  const initial = useMemo<EditorDraft>(
    () => ({
      title: item.title ?? '',
      artist: item.artist ?? '',
      key: item.tone ?? '',
      text: opening.text,
      lines: usableLineCount(item.theme?.linesPerSlide) ?? globalLinesPerSlide,
    }),
    [item, opening, globalLinesPerSlide],
  );
  const [draft, setDraft] = useState(initial);
  const [mode, setMode] = useState<Mode>('blocos');
  const textBox = useRef<HTMLTextAreaElement>(null);
  const pendingCaret = useRef<number | null>(null);
  const set = (fields: Partial<EditorDraft>) => setDraft((old) => ({ ...old, ...fields }));

  useLayoutEffect(() => {
    const box = textBox.current;
    if (box && pendingCaret.current !== null) {
      box.focus();
      box.setSelectionRange(pendingCaret.current, pendingCaret.current);
      pendingCaret.current = null;
    }
  });

  const close = () => guardedClose(!sameDraft(draft, initial), onClose, ask);
  const save = () => onSave(editedSong(item, draft, opening.shown));

  return (
    <Dialog
      open
      onClose={close}
      title={`Editar Letra: ${draft.title || item.title}`}
      icon="edit_note"
      size="large"
      escapeRank="lyricsEditor"
      footer={
        <>
          <Button variant="ghost" onClick={close}>
            CANCELAR
          </Button>
          <Button variant="primary" icon="save" onClick={save}>
            SALVAR ALTERAÇÕES
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4" data-testid="lyrics-editor">
        <div className="flex gap-3">
          <TextField className="flex-[3]" label="Título" value={draft.title} onChange={(event) => set({ title: event.target.value })} />
          <TextField className="flex-[2]" label="Artista" value={draft.artist} onChange={(event) => set({ artist: event.target.value })} />
          <TextField className="w-24" label="Tom" placeholder="Ex: C#m" value={draft.key} onChange={(event) => set({ key: event.target.value })} />
        </div>
        <div className="flex flex-wrap items-center gap-3">
          <span className="text-xs font-semibold text-white/60">Letra</span>
          <div role="group" aria-label="Modo de edição" className="flex gap-1 rounded-lg bg-ground p-1">
            {(['blocos', 'texto'] as const).map((value) => (
              <button
                key={value}
                type="button"
                aria-pressed={mode === value}
                onClick={() => setMode(value)}
                className="h-7 rounded-md px-3 text-xs font-semibold text-white/50 aria-pressed:bg-surface-raised aria-pressed:text-white"
              >
                {value === 'blocos' ? 'Blocos' : 'Texto'}
              </button>
            ))}
          </div>
          <div className="ml-auto">
            <LinesControl lines={draft.lines} onLines={(lines) => set({ lines })} onAutoSplit={() => set({ text: autoSplitLyricsText(draft.text, draft.lines) })} />
          </div>
        </div>
        {mode === 'blocos' ? (
          <BlockEditor text={draft.text} onText={(text) => set({ text })} />
        ) : (
          <div className="flex flex-col gap-2">
            <PresetMarkers
              text={draft.text}
              caret={() => textBox.current?.selectionStart ?? null}
              onMarked={(marked) => {
                pendingCaret.current = marked.caret;
                set({ text: marked.text });
              }}
            />
            <textarea
              ref={textBox}
              aria-label="Letra"
              rows={18}
              placeholder={TEXT_PLACEHOLDER}
              value={draft.text}
              onChange={(event) => set({ text: event.target.value })}
              className="w-full resize-y rounded-lg border border-line bg-ground px-3 py-2 font-mono text-sm leading-6 text-white placeholder:text-white/30 outline-none focus:border-accent/70"
            />
          </div>
        )}
      </div>
    </Dialog>
  );
}
