; selection step: entry 8 picks its members at once, any other entry queues
; request 29 with the selection record saved
        org     $01C3D6
        movea.l 198(a4), a0             ; 01C3D6 selection record
        cmpi.b  #8, 1(a0)               ; 01C3DA
        beq.w   $01C4B6                 ; 01C3E0
        movem.l a0, -(a7)               ; 01C3E4
        move.w  #29, d0                 ; 01C3E8
        jsr     $6AA8.w                 ; 01C3EC request 29
