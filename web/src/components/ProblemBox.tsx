import type { LessonStore } from '../lessonStore';
import { typingHandlers } from './typing';

// 問題: the question the lesson sets out to answer, part of the lesson as it is typed.
export function ProblemBox({ problem, store }: { problem: string; store: LessonStore }) {
  return (
    <label class="problem">
      問題
      <textarea
        value={problem}
        rows={2}
        {...typingHandlers<HTMLTextAreaElement>((text) => store.run((lesson) => lesson.typeProblem(text)))}
      />
    </label>
  );
}
