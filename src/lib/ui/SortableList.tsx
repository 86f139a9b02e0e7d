// A vertical list whose rows the operator reorders by their handles: with the mouse (a move of
// a few pixels starts the drag, so a click on the handle does nothing) or with the keyboard
// (Space or Enter lifts the focused handle's row, the arrows move it, Space or Enter drops it,
// Escape puts it back). While a row is lifted the keys reach nothing else (keyHold.ts).
import { DndContext, KeyboardSensor, PointerSensor, closestCenter, useSensor, useSensors, type Announcements, type DragEndEvent, type ScreenReaderInstructions } from '@dnd-kit/core';
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { useEffect, useRef, type ReactNode } from 'react';
import { IconButton } from './IconButton';
import { holdKeysWhileLifted } from './keyHold';

export interface SortableListProps {
  ids: readonly string[];
  /** The row `movedId` was dropped on the place of `targetId` (never called for a drop in place). */
  onMove: (movedId: string, targetId: string) => void;
  /** What a screen reader hears, in the program's language. */
  announcements: Announcements;
  instructions: ScreenReaderInstructions;
  children: ReactNode;
}

const POINTER_ACTIVATION = { activationConstraint: { distance: 4 } };

export function SortableList({ ids, onMove, announcements, instructions, children }: SortableListProps) {
  const sensors = useSensors(
    useSensor(PointerSensor, POINTER_ACTIVATION),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const release = useRef<(() => void) | null>(null);
  const drop = () => {
    release.current?.();
    release.current = null;
  };
  // A list removed while a row is lifted must not keep the keys held.
  useEffect(() => drop, []);
  const ended = ({ active, over }: DragEndEvent) => {
    drop();
    if (over && active.id !== over.id) onMove(String(active.id), String(over.id));
  };

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCenter}
      onDragStart={() => {
        release.current ??= holdKeysWhileLifted(window);
      }}
      onDragEnd={ended}
      onDragCancel={drop}
      accessibility={{ announcements, screenReaderInstructions: instructions }}
    >
      <SortableContext items={[...ids]} strategy={verticalListSortingStrategy}>
        {children}
      </SortableContext>
    </DndContext>
  );
}

/** One row's drag state, and the handle that lifts it ("Arrastar para reordenar"). */
export function useSortableRow(id: string, roleDescription: string) {
  const sortable = useSortable({ id, attributes: { roleDescription } });
  const handle = (
    <IconButton
      ref={sortable.setActivatorNodeRef}
      icon="drag_indicator"
      label="Arrastar para reordenar"
      className="cursor-grab touch-none active:cursor-grabbing"
      {...sortable.attributes}
      {...sortable.listeners}
    />
  );
  return { sortable, handle };
}
