; timer tens digit: the blink phase toggled every fourth frame, the blink
; attribute while it is set; the digit's cells from $020120 on are in the
; fragment at $020120
        org     $020104
        move.b  -$7F69(a5), d0          ; 020104 frame count
        andi.b  #3, d0                  ; 020108
        bne.s   $020114                 ; 02010C
        eori.b  #2, $2839(a5)           ; 02010E
        btst    #1, $2839(a5)           ; 020114
        beq.s   $020120                 ; 02011A
        move.w  #$9800, d3              ; 02011C
