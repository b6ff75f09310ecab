; Bit 0 of the active flags of all eight auxiliary task records cleared,
; then bits 0 and 7 of the mode byte A5+$2785.
        org     $021D52
        andi.b  #$FE, $313E(a5)         ; 021D52
        andi.b  #$FE, $323E(a5)         ; 021D58
        andi.b  #$FE, $333E(a5)         ; 021D5E
        andi.b  #$FE, $343E(a5)         ; 021D64
        andi.b  #$FE, $353E(a5)         ; 021D6A
        andi.b  #$FE, $363E(a5)         ; 021D70
        andi.b  #$FE, $373E(a5)         ; 021D76
        andi.b  #$FE, $383E(a5)         ; 021D7C
        andi.b  #$7E, $2785(a5)         ; 021D82
        rts                             ; 021D88
