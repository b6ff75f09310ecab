; List screen: the item count, the selected entry's 16-byte record from the
; backup RAM at $D00220 + 16 x its number, the list variables cleared, then
; the fix layer cleared.
        org     $C1A200
        move.w  d7, $9EC(a5)            ; C1A200
        lea     $D08000.l, a4           ; C1A204
        movea.l $9E8(a5), a0            ; C1A20A
        move.w  2(a0), d0               ; C1A20E
        lsl.w   #4, d0                  ; C1A212
        lea     $A84(a5), a1            ; C1A214
        lea     0(a4,d0.w), a0          ; C1A218
        lea     -$7DE0(a0), a0          ; C1A21C
        move.l  (a0)+, (a1)+            ; C1A220
        move.l  (a0)+, (a1)+            ; C1A222
        move.l  (a0)+, (a1)+            ; C1A224
        move.l  (a0)+, (a1)+            ; C1A226
        clr.l   $9E2(a5)                ; C1A228
        clr.w   $9EE(a5)                ; C1A22C
        bsr.w   $C13A3C                 ; C1A230 fix-layer clear
