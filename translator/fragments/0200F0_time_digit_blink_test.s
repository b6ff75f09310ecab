; time digits: attribute $8800; unless blinking is off (bit 2 of the time
; flags) a time of 16 or less runs the blink step
        org     $0200F0
        move.w  #$8800, d3              ; 0200F0
        btst    #2, $2839(a5)           ; 0200F4
        bne.s   $020120                 ; 0200FA
        cmpi.b  #$10, $2836(a5)         ; 0200FC its immediate reads from $0200FE as ORI.B #$36,(A0)
        bhi.s   $020120                 ; 020102
