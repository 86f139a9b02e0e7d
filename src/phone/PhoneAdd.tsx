// The phone's "Bíblia" and "Louvor": a typed reference or a lyrics search, added to the open
// schedule and put on the air by the program.
import { useState, type FormEvent } from 'react';
import { bibleSources } from '../bible/programSources';
import type { LyricsRecord } from '../data/lyrics/lyricsRecord';
import { programLyricsClient } from '../data/lyrics/programLyricsClient';
import type { PhoneCommand } from './phoneChannel';
import { passageCommand, songCommand } from './phoneAdditions';

const MAX_RESULTS = 15;

export function PhoneAdd({ disabled, send }: { disabled: boolean; send: (command: PhoneCommand) => void }) {
  const [tab, setTab] = useState<'biblia' | 'louvor' | null>(null);
  const [typed, setTyped] = useState('');
  const [results, setResults] = useState<LyricsRecord[]>([]);
  const [note, setNote] = useState('');

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setNote('');
    try {
      if (tab === 'biblia') {
        const command = await passageCommand(bibleSources(), typed);
        if (!command) return setNote('Referência não encontrada.');
        send(command);
        setTyped('');
      } else {
        setResults((await programLyricsClient().search(typed)).slice(0, MAX_RESULTS));
      }
    } catch (error) {
      console.error('Erro na busca do celular:', error);
      setNote('Não foi possível buscar agora.');
    }
  };

  return (
    <section>
      <nav>
        <button type="button" disabled={disabled} aria-pressed={tab === 'biblia'} onClick={() => setTab(tab === 'biblia' ? null : 'biblia')}>
          Bíblia
        </button>
        <button type="button" disabled={disabled} aria-pressed={tab === 'louvor'} onClick={() => setTab(tab === 'louvor' ? null : 'louvor')}>
          Louvor
        </button>
      </nav>
      {tab && (
        <form onSubmit={(event) => void submit(event)} className="search">
          <input
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
            placeholder={tab === 'biblia' ? 'Ex.: João 3:16' : 'Buscar louvor'}
            aria-label={tab === 'biblia' ? 'Referência bíblica' : 'Buscar louvor'}
          />
          <button type="submit" disabled={disabled || typed.trim() === ''}>
            {tab === 'biblia' ? 'Adicionar' : 'Buscar'}
          </button>
        </form>
      )}
      {note && <p className="note">{note}</p>}
      {tab === 'louvor' && (
        <ol className="slides">
          {results.map((record) => {
            const command = songCommand(record);
            return (
              <li key={record.id}>
                <button type="button" disabled={disabled || !command} onClick={() => command && send(command)}>
                  {`${record.trackName ?? ''} — ${record.artistName ?? ''}`}
                </button>
              </li>
            );
          })}
        </ol>
      )}
    </section>
  );
}
