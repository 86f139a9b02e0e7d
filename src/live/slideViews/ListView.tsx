// The list view: on the left the slides as rows of text (42 % of the panel, 260 to 520 px) with
// the legend chips fixed at the top and a section header where a section starts; on the right
// "Atual" and "Próximo" as the audience would see them. The current row scrolls into view when
// the current slide, the view or the item changes.
import { useEffect, useRef, type ReactNode } from 'react';
import { Tooltip } from '../../lib/ui/Tooltip';
import { isGroupStart } from '../groupLabels';
import { LegendChips } from './LegendChips';
import { previewViewInfo } from './previewViews';
import { RatioBox } from './RatioBox';
import { slideSummary } from './slideSummary';
import type { SlidesViewProps } from './slidesViewProps';
import { parseAspectRatio } from '../../render/aspectRatio';
import { usePreviewOfSelection } from './usePreviewOfSelection';
import { ViewPreview } from './ViewPreview';
import { slidePreviewData } from './slidePreviewData';

const AUDIENCE = previewViewInfo('auditorio');

function SlideRow({ index, props }: { index: number; props: SlidesViewProps }) {
  const { item, current, picked, onSlideClick } = props;
  const group = item.displayGroups?.[index] ?? null;
  const summary = slideSummary(item.slides?.[index]);
  const isCurrent = index === current;
  return (
    <button
      type="button"
      data-slide-index={index}
      data-testid="list-slide"
      aria-current={isCurrent}
      aria-pressed={picked.has(index)}
      onClick={(event) => onSlideClick(index, event)}
      className={`relative flex w-full gap-3 rounded-md py-2 pr-3 pl-4 text-left text-sm ${isCurrent ? 'bg-accent/25 text-white' : 'text-white/75 hover:bg-white/5'} ${picked.has(index) ? 'outline-2 outline-white' : ''}`}
    >
      {group && <span className="absolute inset-y-1 left-0 w-[3px] rounded" style={{ background: group.color }} />}
      <span className="w-6 shrink-0 text-xs font-bold text-white/40">{index + 1}</span>
      <span className={`min-w-0 flex-1 whitespace-pre-line ${summary.kind === 'text' ? '' : 'text-white/45 italic'}`}>
        {summary.kind === 'text' ? summary.text : summary.kind === 'media' ? summary.name : 'Slide vazio'}
      </span>
    </button>
  );
}

function SectionHeader({ label, color }: { label: string; color: string }) {
  return (
    <div className="flex items-center gap-2 px-2 pt-3 pb-1 text-[11px] font-bold tracking-wide uppercase" style={{ color }}>
      <span className="size-2 rounded-full" style={{ background: color }} />
      {label}
    </div>
  );
}

function Captioned({ caption, children }: { caption: ReactNode; children: ReactNode }) {
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-1.5">
      <div className="text-xs font-semibold text-white/50">{caption}</div>
      <div className="min-h-0 flex-1">{children}</div>
    </div>
  );
}

function Caption({ title, index, count, group }: { title: string; index: number; count: number; group?: string }) {
  return (
    <>
      {title} · {index + 1}/{count}
      {group && <span className="ml-2 text-white/40">{group}</span>}
    </>
  );
}

function SidePreviews({ item, current, onNext }: { item: SlidesViewProps['item']; current: number; onNext: () => void }) {
  const preview = usePreviewOfSelection(item, current);
  const ratio = parseAspectRatio(preview.theme.aspectRatio);
  const slides = item.slides ?? [];
  const hasNext = current + 1 < slides.length;
  const nextData = hasNext ? slidePreviewData(item, current + 1) : null;
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-4 p-3">
      <Captioned caption={<Caption title="Atual" index={current} count={slides.length} group={item.displayGroups?.[current]?.label} />}>
        <RatioBox ratio={ratio} className="overflow-hidden rounded-lg ring-2 ring-accent">
          <ViewPreview view={AUDIENCE} data={preview.data} theme={preview.theme} off={preview.off} />
        </RatioBox>
      </Captioned>
      {nextData ? (
        <Captioned caption={<Caption title="Próximo" index={current + 1} count={slides.length} group={item.displayGroups?.[current + 1]?.label} />}>
          <Tooltip content="Ir para o próximo slide">
            <button type="button" data-testid="next-preview" onClick={onNext} className="block h-full w-full">
              <RatioBox ratio={ratio} className="overflow-hidden rounded-lg ring-1 ring-white/15">
                <ViewPreview view={AUDIENCE} data={nextData} theme={preview.theme} />
              </RatioBox>
            </button>
          </Tooltip>
        </Captioned>
      ) : (
        <Captioned caption="Próximo">
          <RatioBox ratio={ratio} testId="next-preview" className="flex items-center justify-center rounded-lg bg-white/5 text-sm font-semibold text-white/40">
            Fim da música
          </RatioBox>
        </Captioned>
      )}
    </div>
  );
}

export function ListView(props: SlidesViewProps & { onSelect: (index: number) => void }) {
  const { item, current, onSelect } = props;
  const slides = item.slides ?? [];
  const groups = item.displayGroups ?? [];
  const list = useRef<HTMLDivElement>(null);

  useEffect(() => {
    list.current?.querySelector(`[data-slide-index="${current}"]`)?.scrollIntoView({ block: 'nearest' });
  }, [current, item.id]);

  return (
    <div className="flex min-h-0 flex-1">
      <div ref={list} data-testid="slide-list" className="flex min-h-0 shrink-0 flex-col overflow-y-auto border-r border-line" style={{ width: 'clamp(260px, 42%, 520px)' }}>
        <div className="sticky top-0 z-10 bg-ground p-2">
          <LegendChips groups={groups} current={current} onSelect={onSelect} />
        </div>
        <div className="flex flex-col gap-0.5 p-2">
          {slides.map((_, index) => (
            <div key={index}>
              {isGroupStart(groups, index) && <SectionHeader label={groups[index]!.label} color={groups[index]!.color} />}
              <SlideRow index={index} props={props} />
            </div>
          ))}
        </div>
      </div>
      <SidePreviews item={item} current={current} onNext={() => onSelect(current + 1)} />
    </div>
  );
}
