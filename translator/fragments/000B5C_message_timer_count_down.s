; message timer $10FCDC counted down; at 0 the message state word $10FCD8 becomes 3
        org     $000B5C
        subq.w  #1, $10FCDC.l           ; 000B5C
        bne.s   $000B6C                 ; 000B62
        move.w  #3, $10FCD8.l           ; 000B64
        rts                             ; 000B6C
