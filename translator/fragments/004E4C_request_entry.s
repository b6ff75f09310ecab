; Queues the request of the 6-byte entry at A0, entered on the last words of
; the hold-bit store before it (ORI.L into D0).
        org     $004E4C
        .word   $0080, $007C, $4E75     ; 004E4C ori.l #$007C4E75,d0
        move.w  2(a0), d0               ; 004E52 request number
        movem.l d1-d2/a0-a1, -(a7)      ; 004E56
        jsr     $6AA8.w                 ; 004E5A request queue
        movem.l (a7)+, d1-d2/a0-a1      ; 004E5E
        addq.l  #6, a0                  ; 004E62 next entry
        rts                             ; 004E64
