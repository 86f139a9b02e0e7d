import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useToday } from './useToday';

function Day({ name }: { name: string }) {
  return <p data-testid={name}>{useToday()}</p>;
}

describe('today for the screens', () => {
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  it('one timer for every screen; each moves on at local midnight; the timer stops with the last screen', async () => {
    // 23:59:30 in São Paulo.
    vi.useFakeTimers({ now: new Date(2026, 2, 14, 23, 59, 30) });
    const startTimer = vi.spyOn(window, 'setInterval');
    const stopTimer = vi.spyOn(window, 'clearInterval');
    const shown = render(<><Day name="welcome" /><Day name="sidebar" /></>);
    expect(startTimer).toHaveBeenCalledTimes(1);
    expect(screen.getByTestId('welcome').textContent).toBe('2026-03-14');

    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect([screen.getByTestId('welcome').textContent, screen.getByTestId('sidebar').textContent]).toEqual(['2026-03-15', '2026-03-15']);

    shown.unmount();
    expect(stopTimer).toHaveBeenCalledTimes(1);
  });
});
