; eight BCD digits: the low word's four through $006050, then the high word's four; a first half
; of zeros marks the digit state 2 so that the last two digits show
        org     $00603E
        bsr.w   $006050                 ; 00603E
        swap    d0                      ; 006042
        tst.b   $6055(a5)               ; 006044
        bne.s   $006050                 ; 006048
        move.b  #2, $6055(a5)           ; 00604A
        move.w  d0, d3                  ; 006050
        move.w  d0, d2                  ; 006052
        move.w  d0, d1                  ; 006054
        andi.w  #$000F, d0              ; 006056
        lsr.w   #4, d1                  ; 00605A
        andi.w  #$000F, d1              ; 00605C
        andi.w  #$0F00, d2              ; 006060
