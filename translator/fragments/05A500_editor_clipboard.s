; memory editor: the second clipboard pasted and copied by the buttons, the
; first clipboard takes the byte under the cursor, then the row written back
        org     $05A500
        .word   $0000                   ; 05A500 last word of the instruction before
        btst    #3, $5A70(a5)           ; 05A502
        beq.s   $05A526                 ; 05A508
        btst    #5, $5A58(a5)           ; 05A50A
        beq.s   $05A518                 ; 05A510
        move.b  $689D(a5), 0(a1,d0.w)   ; 05A512
        btst    #2, $5A70(a5)           ; 05A518
        beq.s   $05A526                 ; 05A51E
        move.b  0(a1,d0.w), $689D(a5)   ; 05A520
        move.b  0(a1,d0.w), $689C(a5)   ; 05A526
        bsr.w   $05B818                 ; 05A52C row written back
