; second side: saved action compared with its action word; differs: x word
; raised by $C0; same: bit 3 of the side flags byte
        org     $02030A
        move.w  $70(a0), d1             ; 02030A
        bsr.w   $020326                 ; 02030E
        tst.w   d0                      ; 020312
        beq.s   $02031E                 ; 020314
        addi.w  #$C0, 24(a0)            ; 020316
        bra.s   $020324                 ; 02031C
        ori.b   #8, $283D(a5)           ; 02031E
        rts                             ; 020324
