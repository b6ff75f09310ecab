; Clears bits 1 and 3 of the second mode byte and the fix layer, then marks
; the menu byte, clears the record's bit 7 and requests its palette.
        org     $00C454
        andi.b  #$F5, $2785(a5)         ; 00C454
        jsr     $615E.w                 ; 00C45A fix-layer clear
        st      $5D2(a5)                ; 00C45E
        bclr    #7, 144(a4)             ; 00C462
