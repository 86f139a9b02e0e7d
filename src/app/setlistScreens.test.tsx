import { fireEvent, render, screen, within } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { StoreProvider } from '../lib/store/StoreProvider';
import type { Schedule, Setlist } from '../model/records';
import { defaultTheme } from '../model/theme';
import { openedControlStore } from '../test/openedControlStore';
import { SetlistScreens } from '../live/setlists/SetlistScreens';
import { useSetlistScreens } from '../live/setlists/useSetlistScreens';

const STAMP = '2026-03-01T15:00:00.000Z';
const schedule: Schedule = {
  id: 's1', name: 'Culto de Domingo', date: '2026-03-08', theme: defaultTheme(), createdAt: STAMP, updatedAt: STAMP,
  songs: [
    { id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo'], apiProvider: 'lrclib', apiId: '77' },
    { id: 2, title: 'João 3', artist: 'NVI', type: 'bible', rawVerses: [], slides: [], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'api' },
    { id: 3, title: 'Aleluia', artist: '', slides: ['Aleluia'], isEdited: true },
  ],
};
const saved: Setlist[] = [
  { id: 'a', name: 'Acampamento', songs: [{ id: 9, title: 'Ousado Amor', artist: 'Isaías Saad' }], createdAt: STAMP, updatedAt: '2026-03-10T15:00:00.000Z' },
  { id: 'b', name: 'Ceia', songs: [], createdAt: STAMP, updatedAt: STAMP },
];

function Doors() {
  const setlists = useSetlistScreens();
  return (
    <>
      <button type="button" onClick={setlists.doors.saveAsSetlist}>Salvar como Setlist</button>
      <button type="button" onClick={setlists.doors.mySetlists}>Minhas Setlists</button>
      <SetlistScreens screen={setlists.screen} show={setlists.show} />
    </>
  );
}

function renderDoors() {
  const store = openedControlStore(schedule);
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, setlists: saved } } }));
  // The library's own deletion needs its sync engine, which this quiet store never starts.
  const deleteSetlist = vi.spyOn(store.getState().actions.library, 'deleteSetlist').mockResolvedValue();
  render(
    <StoreProvider store={store}>
      <Doors />
    </StoreProvider>,
  );
  return { setlists: () => store.getState().state.library.setlists, deleteSetlist };
}

const click = (name: string, within_: HTMLElement = document.body) => fireEvent.click(within(within_).getByRole('button', { name }));
const list = () => screen.getByRole('dialog', { name: /Minhas Setlists/ });

// The setlist screens on the real store: how they hand over to one another.
describe('the setlist screens', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
  });

  it('"Salvar como Setlist" proposes the schedule\'s songs under its name, and closing returns to "Minhas Setlists"', () => {
    renderDoors();
    click('Salvar como Setlist');
    const editor = screen.getByRole('dialog', { name: 'Nova Setlist (ETAPA 1 DE 3)' });
    expect(within(editor).getByLabelText<HTMLInputElement>('Nome da setlist').value).toBe('Culto de Domingo - Setlist');
    click('AVANÇAR', editor);
    expect(within(editor).getByText('Músicas Selecionadas (2)')).toBeTruthy();
    expect(within(editor).getAllByTestId('setlist-entry').map((row) => row.textContent)).toEqual([expect.stringContaining('Santo'), expect.stringContaining('Aleluia')]);
    click('VOLTAR', editor);
    click('CANCELAR', editor);
    expect(within(list()).getByTestId('setlist-count').textContent).toBe('2');
  });

  it('finds, edits (id and creation kept) and deletes after the question, back in the list each time', () => {
    const { setlists, deleteSetlist } = renderDoors();
    click('Minhas Setlists');
    fireEvent.change(within(list()).getByPlaceholderText('Buscar setlist ou música'), { target: { value: 'isaías' } });
    expect(within(list()).getAllByTestId('setlist-row').map((row) => row.textContent)).toEqual(['Acampamento1 música · 10 de mar. de 2026']);

    click('Editar', list());
    const editor = screen.getByRole('dialog', { name: 'Editar Setlist (ETAPA 1 DE 3)' });
    fireEvent.change(within(editor).getByLabelText('Nome da setlist'), { target: { value: 'Acampamento 2026' } });
    click('AVANÇAR', editor);
    click('AVANÇAR', editor);
    click('PULAR E SALVAR', editor);
    expect(setlists().find((setlist) => setlist.id === 'a')).toMatchObject({ name: 'Acampamento 2026', createdAt: STAMP, songs: saved[0].songs });

    click('Excluir', within(list()).getByTestId('chosen-setlist'));
    const question = screen.getByRole('dialog', { name: 'Excluir setlist' });
    expect(question.textContent).toContain('A setlist "Acampamento 2026" será excluída. As músicas continuam na sua biblioteca.');
    expect(deleteSetlist).not.toHaveBeenCalled();
    click('Excluir', question);
    expect(deleteSetlist).toHaveBeenCalledExactlyOnceWith('a');
    expect(screen.queryByRole('dialog', { name: 'Excluir setlist' })).toBeNull();
  });
});
