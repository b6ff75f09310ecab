; wait for the holding frame, then bits 5 and 6 of +226 cleared before the
; state code
        org     $015806
        tst.b   124(a4)                 ; 015806
        bpl.w   $014AB8                 ; 01580A
        andi.b  #$9F, 226(a4)           ; 01580E
