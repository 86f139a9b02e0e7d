// The centre panel of the live control screen: the selected item's display slides, where the
// operator picks the slide that goes on the air. Every clickable slide carries its index in
// `data-slide-index`; the filmstrip's thumbnails are `data-testid="filmstrip-slide"`.
import { cleanText, isMediaSlide } from '../../model/slideValue';
import { useLive, useLiveActions } from '../control/useLive';

export function SlideViews() {
  const item = useLive((s) => s.derived.selectedDisplay);
  const current = useLive((s) => s.live.selectedSlide);
  const { selectSlide } = useLiveActions();
  if (!item) return null;
  return (
    <section className="flex min-h-0 flex-1 flex-col gap-2 p-3" data-testid="slide-views">
      <h2 className="text-lg font-bold">{item.title}</h2>
      <ol className="flex gap-2 overflow-x-auto">
        {(item.slides ?? []).map((slide, index) => (
          <li key={index}>
            <button
              type="button"
              data-testid="filmstrip-slide"
              data-slide-index={index}
              aria-current={index === current}
              onClick={() => selectSlide(index)}
              className="h-20 w-32 rounded border border-line p-1 text-left text-xs aria-[current=true]:border-accent"
            >
              {isMediaSlide(slide) ? slide.name : cleanText(slide)}
            </button>
          </li>
        ))}
      </ol>
    </section>
  );
}
