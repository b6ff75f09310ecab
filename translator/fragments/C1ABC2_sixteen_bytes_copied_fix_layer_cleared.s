; sixteen bytes copied from the indexed block, a word cleared, then the fix
; layer cleared
        org     $C1ABC2
        lea     0(a2,d1.w), a2          ; C1ABC2
        move.l  (a2)+, (a1)+            ; C1ABC6
        move.l  (a2)+, (a1)+            ; C1ABC8
        move.l  (a2)+, (a1)+            ; C1ABCA
        move.l  (a2)+, (a1)+            ; C1ABCC
        clr.w   $9E2(a5)                ; C1ABCE
        bsr.w   $C13A3C                 ; C1ABD2 fix layer clear
