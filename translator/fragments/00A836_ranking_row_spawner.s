; Ranking row spawner: each pass allocates two tasks with the handler
; $00A9B4 (priority $E000); the first shows the next character of A2, the
; second the mark 124, both at the pass's x word from A3 and row 122.
        org     $00A836
        movem.l d5-d7/a2-a3, -(a7)      ; 00A836
        lea     $00A9B4(pc), a0         ; 00A83A
        nop                             ; 00A83E
        move.w  #$E000, d0              ; 00A840
        jsr     $002BB8.l               ; 00A844 allocator
        bsr.w   $00A990                 ; 00A84A record set-up
        movem.l (a7)+, d5-d7/a2-a3      ; 00A84E
        moveq   #0, d0                  ; 00A852
