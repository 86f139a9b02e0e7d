// The "Manual" tab of "Novo Louvor": a new song from typed or pasted lyrics. It checks the title
// and the lyrics and hands the song to `onAdd`; the dialog that mounts it adds the song and
// asks before discarding a form that `onChanged` reported as changed.
import { useEffect, useState, type KeyboardEvent } from 'react';
import { Button } from '../../lib/ui/Button';
import { TextArea, TextField } from '../../lib/ui/TextField';
import { reflowPlainText } from '../lyricsText';
import { LinesControl } from './LinesControl';
import { buildManualSong, type ManualSong } from './manualSong';

export interface ManualSongTabProps {
  /** The working theme's lines per slide (4 when unset): the form's first "Linhas:". */
  globalLinesPerSlide: number;
  onAdd: (song: ManualSong) => void;
  /** "CANCELAR": the dialog's own close, which asks first when the form changed. */
  onCancel: () => void;
  /** Whether the form now differs from how it opened. */
  onChanged?: (changed: boolean) => void;
  now?: () => number;
}

const LYRICS_PLACEHOLDER = 'Digite ou cole a letra aqui...\n\nPule uma linha em branco para criar o próximo slide.';

export function ManualSongTab({ globalLinesPerSlide, onAdd, onCancel, onChanged, now = Date.now }: ManualSongTabProps) {
  const [title, setTitle] = useState('');
  const [artist, setArtist] = useState('');
  const [lyrics, setLyrics] = useState('');
  const [lines, setLines] = useState(globalLinesPerSlide);
  const [error, setError] = useState<string | null>(null);

  const changed = title !== '' || artist !== '' || lyrics !== '' || lines !== globalLinesPerSlide;
  useEffect(() => onChanged?.(changed), [changed, onChanged]);

  const add = () => {
    const result = buildManualSong({ title, artist, lyrics, lines }, globalLinesPerSlide, now());
    if (result.song) onAdd(result.song);
    else setError(result.error);
  };
  const addOnEnter = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      add();
    }
  };

  return (
    <div className="flex flex-col gap-4" data-testid="manual-song">
      <TextField
        label="Título *"
        placeholder="Título da música"
        required
        value={title}
        onChange={(event) => {
          setTitle(event.target.value);
          setError(null);
        }}
        onKeyDown={addOnEnter}
      />
      <TextField label="Artista / Cantor" placeholder="Nome do artista" value={artist} onChange={(event) => setArtist(event.target.value)} onKeyDown={addOnEnter} />
      <div className="flex flex-col gap-1.5">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <span className="text-xs font-semibold text-white/60">Letra * (Separe os slides por uma linha em branco)</span>
          <LinesControl
            lines={lines}
            onLines={setLines}
            onAutoSplit={() => setLyrics(reflowPlainText(lyrics, lines))}
            autoSplitDisabled={lyrics.trim() === ''}
          />
        </div>
        <TextArea
          label="Letra"
          hideLabel
          required
          rows={12}
          placeholder={LYRICS_PLACEHOLDER}
          value={lyrics}
          onChange={(event) => {
            setLyrics(event.target.value);
            setError(null);
          }}
        />
      </div>
      {error && (
        <p role="alert" className="text-sm font-semibold text-danger">
          {error}
        </p>
      )}
      <div className="flex justify-end gap-2">
        <Button variant="ghost" onClick={onCancel}>
          CANCELAR
        </Button>
        <Button variant="primary" icon="add" onClick={add}>
          ADICIONAR MÚSICA
        </Button>
      </div>
    </div>
  );
}
