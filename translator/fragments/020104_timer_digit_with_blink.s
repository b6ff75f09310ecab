; timer tens digit: the blink phase toggled every fourth frame, the blink
; attribute while it is set, then the digit's tile from the table $020150
; added to the attribute and the cell block written at $7243
        org     $020104
        move.b  -$7F69(a5), d0          ; 020104 frame count
        andi.b  #3, d0                  ; 020108
        bne.s   $020114                 ; 02010C
        eori.b  #2, $2839(a5)           ; 02010E
        btst    #1, $2839(a5)           ; 020114
        beq.s   $020120                 ; 02011A
        move.w  #$9800, d3              ; 02011C
        move.w  #$7243, d0              ; 020120
        swap    d0                      ; 020124
        move.w  d3, d0                  ; 020126
        moveq   #0, d1                  ; 020128
        move.b  d2, d1                  ; 02012A
        lsr.b   #4, d1                  ; 02012C
        move.b  $020150(pc,d1.w), d1    ; 02012E
        add.b   d1, d0                  ; 020132
        jsr     $6658.w                 ; 020134
