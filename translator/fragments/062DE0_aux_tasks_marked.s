; bit 0 of the eight auxiliary records' active bytes, then the next scene
        org     $062DE0
        ori.b   #1, $313E(a5)           ; 062DE0
        ori.b   #1, $323E(a5)           ; 062DE6
        ori.b   #1, $333E(a5)           ; 062DEC
        ori.b   #1, $343E(a5)           ; 062DF2
        ori.b   #1, $353E(a5)           ; 062DF8
        ori.b   #1, $363E(a5)           ; 062DFE
        ori.b   #1, $373E(a5)           ; 062E04
        ori.b   #1, $383E(a5)           ; 062E0A
        move.l  #$00062162, (a4)        ; 062E10
        rts                             ; 062E16
