; Game header copy: six bytes and the high nibbles of twelve more bytes of
; the header that the game's program ROM points to, into $10FD84-$10FD95.
        org     $C11610
        filler  2                       ; C11610 the fragment starts at C11612
        bsr.w   $C11632                 ; C11612 a0 := the game's header pointer
        lea     $10FD84.l, a1           ; C11616
        lea     16(a0), a0              ; C1161C
        move.l  (a0)+, (a1)+            ; C11620
        move.w  (a0)+, (a1)+            ; C11622
        moveq   #11, d7                 ; C11624 twelve nibbles
        move.b  (a0)+, d0               ; C11626
        lsr.b   #4, d0                  ; C11628
        move.b  d0, (a1)+               ; C1162A
        dbra    d7, $C11626             ; C1162C
        rts                             ; C11630
