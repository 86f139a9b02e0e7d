// Test page: "Novo Louvor" open over a library of generated songs (?count=…, 5,000 unless
// given), with the saved songs tab drawn as the live screen draws it. Used by the benchmark of
// typing into "Pesquisar nas músicas salvas...".
import '../../../src/app/index.css';
import '../../../src/app/fonts.css';
import { createRoot } from 'react-dom/client';
import { AddSongDialog } from '../../../src/live/songs/AddSongDialog';
import { SavedSongsTab } from '../../../src/live/songs/SavedSongsTab';
import type { Song } from '../../../src/model/records';

const WORDS = ['Senhor', 'Santo', 'Graça', 'Glória', 'Rocha', 'Eterno', 'Amor', 'Cruz', 'Luz', 'Rei', 'Vida', 'Fiel', 'Paz', 'Nome', 'Altar', 'Céu'];
const ARTISTS = ['Coral Vida', 'Ministério Louvor', 'Ana Paula', 'Banda Renovo', 'Grupo Shalom', 'Adoração Viva'];

function library(count: number): Song[] {
  return Array.from({ length: count }, (_, n) => ({
    id: 1_700_000_000_000 + n,
    title: `${WORDS[(n * 7) % WORDS.length]} ${WORDS[(n * 11 + 3) % WORDS.length].toLowerCase()} ${n}`,
    artist: ARTISTS[n % ARTISTS.length],
    slides: ['Linha um\nLinha dois'],
    ...(n % 9 === 0 ? { isEdited: true } : {}),
  }));
}

const query = new URLSearchParams(window.location.search);
const songs = library(Number(query.get('count') ?? 5000));
const tab = <SavedSongsTab songs={songs} onAdd={() => {}} onDelete={() => {}} onEditLyrics={() => {}} />;

// ?bare=1 draws the tab alone, to tell the list's own cost from the dialog's backdrop.
createRoot(document.getElementById('root')!).render(
  query.has('bare') ? tab : <AddSongDialog open onClose={() => {}} web={null} setlists={null} saved={tab} />,
);
