import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createControlStore } from './store/createControlStore';
import { StoreProvider } from '../lib/store/StoreProvider';
import type { RecentSearch, Schedule } from '../model/records';
import { defaultTheme } from '../model/theme';
import { quietProjectionPorts } from '../test/quietProjectionPorts';
import { WelcomeScreen } from '../live/schedules/WelcomeScreen';

const schedule = (id: string, date: string, songs: Schedule['songs'] = []): Schedule => ({
  id, name: id, date, songs, theme: defaultTheme(), createdAt: '2026-03-01T00:00:00.000Z', updatedAt: '2026-03-01T00:00:00.000Z',
});

function renderWelcome(schedules: Schedule[], recent: RecentSearch[] = []) {
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules, recent } } }));
  const onNewSchedule = vi.fn();
  render(
    <StoreProvider store={store}>
      <WelcomeScreen onNewSchedule={onNewSchedule} onOpenSchedules={vi.fn()} onFeedback={vi.fn()} onOpenOutputs={vi.fn()} />
    </StoreProvider>,
  );
  return { onNewSchedule, library: () => store.getState().state.library };
}

const filterTabs = () => screen.getAllByRole('tab').map((tab) => [tab.textContent, tab.getAttribute('aria-selected')]);
const cardNames = () => screen.queryAllByTestId('schedule-card').map((card) => card.dataset.scheduleId);

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date', 'setInterval', 'clearInterval'] });
  vi.setSystemTime(new Date(2026, 2, 14, 23, 30));
});
afterEach(() => vi.useRealTimers());

describe('the welcome screen', () => {
  it('features Sunday\'s service as "Amanhã" late on Saturday, and opens it without projecting', () => {
    const sunday = schedule('Culto de Domingo', '2026-03-15', [{ id: 1, title: 'Boas-vindas', artist: '', slides: ['Seja bem-vindo!'] }]);
    const { library } = renderWelcome([sunday, schedule('Ensaio', '2026-03-10')]);
    const featured = within(screen.getByTestId('featured-service'));
    expect(featured.getByTestId('status-tag').textContent).toBe('Amanhã');
    expect(featured.getByText('domingo, 15 de março')).toBeTruthy();
    expect(filterTabs()).toEqual([['Próximos 0', 'false'], ['Recentes 2', 'true'], ['Realizados 1', 'false']]);

    fireEvent.click(featured.getByRole('button', { name: 'Abrir e projetar' }));
    expect(library().openScheduleId).toBe('Culto de Domingo');
  });

  it('starts on "Próximos" with two upcoming services, switches filters and shows their empty texts', () => {
    const { onNewSchedule } = renderWelcome([schedule('hoje', '2026-03-14'), schedule('sábado', '2026-03-21'), schedule('domingo', '2026-3-15')]);
    expect(screen.getByTestId('featured-service').textContent).toContain('hoje');
    expect(filterTabs()[0]).toEqual(['Próximos 2', 'true']);
    expect(cardNames()).toEqual(['domingo', 'sábado']);
    fireEvent.click(screen.getByRole('tab', { name: /Realizados/ }));
    expect(cardNames()).toEqual([]);
    expect(screen.getByText('Os cultos com data passada aparecem aqui.')).toBeTruthy();
    fireEvent.click(screen.getAllByText('Novo culto')[1]);
    expect(onNewSchedule).toHaveBeenCalled();
  });

  it('offers to plan the next service without one, and moves on when midnight passes while shown', () => {
    renderWelcome([schedule('hoje', '2026-03-14')]);
    expect(within(screen.getByTestId('featured-service')).getByTestId('status-tag').textContent).toBe('Hoje');
    act(() => {
      vi.setSystemTime(new Date(2026, 2, 15, 0, 1));
      vi.advanceTimersByTime(60_000);
    });
    expect(screen.queryByTestId('featured-service')).toBeNull();
    expect(screen.getByText('Planejar o próximo culto')).toBeTruthy();
    expect(filterTabs()[2]).toEqual(['Realizados 1', 'false']);
  });
});

describe('a long list of schedules', () => {
  it('draws a page of cards, one more as the end comes near, and a page again on another filter', () => {
    const observers: Array<{ callback: IntersectionObserverCallback; element?: Element }> = [];
    vi.stubGlobal('IntersectionObserver', class {
      entry: { callback: IntersectionObserverCallback; element?: Element };
      constructor(callback: IntersectionObserverCallback) {
        this.entry = { callback };
        observers.push(this.entry);
      }
      observe(element: Element) { this.entry.element = element; }
      unobserve() {}
      disconnect() { observers.splice(observers.indexOf(this.entry), 1); }
    });
    try {
      const many = Array.from({ length: 60 }, (_, n) => schedule(`s${n}`, '2026-03-01'));
      renderWelcome(many);
      expect(cardNames()).toHaveLength(48);
      const marker = observers.find((entry) => entry.element && !entry.element.hasAttribute('data-thumbnail-background'))!;
      act(() => marker.callback([{ isIntersecting: true, target: marker.element! } as unknown as IntersectionObserverEntry], {} as IntersectionObserver));
      expect(cardNames()).toHaveLength(60);
      fireEvent.click(screen.getByRole('tab', { name: /Realizados/ }));
      expect(cardNames()).toHaveLength(48);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('a recent song from the welcome screen', () => {
  const song: RecentSearch = { id: 101, title: 'Santo', artist: 'Coral', slides: ['Santo\nSanto'], apiProvider: 'lrclib', apiId: '101', duration: 225, composer: 'Não informado', type: 'lyrics' };

  it('shows its details, goes back and forth to the schedules, inserts it and tells so in a notice whose "OK" has the focus (Enter) and that Escape closes', async () => {
    const { library } = renderWelcome([schedule('Culto de domingo', '2026-03-15')], [song]);
    fireEvent.click(screen.getByRole('button', { name: /Santo/ }));
    const details = within(screen.getByRole('dialog', { name: 'Detalhes da Música' }));
    expect(['Biblioteca Online', 'Coral', '03:45'].every((text) => details.getAllByText(text).length > 0)).toBe(true);
    expect(details.queryByText('Álbum')).toBeNull();

    fireEvent.click(details.getByRole('button', { name: 'INSERIR EM...' }));
    const choice = within(screen.getByRole('dialog', { name: 'Inserir na Programação' }));
    expect(choice.getByText('Selecione em qual das programações existentes deseja adicionar "Santo".')).toBeTruthy();
    fireEvent.click(choice.getByRole('button', { name: 'VOLTAR' }));
    fireEvent.click(screen.getByRole('button', { name: 'INSERIR EM...' }));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: /Culto de domingo/ })));

    const notice = screen.getByRole('dialog', { name: 'HinovaPro' });
    expect(notice.textContent).toContain('Música Adicionada');
    expect(notice.textContent).toContain('Música "Santo" inserida com sucesso na programação "Culto de domingo"!');
    expect(library().schedules[0].songs).toEqual([expect.objectContaining({ id: 101, title: 'Santo', slides: ['Santo\nSanto'] })]);
    expect(document.activeElement?.textContent).toBe('OK');
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
