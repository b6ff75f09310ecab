; mode flag update; $0019C2 decodes the compare's operands as ORI.B #$42,D5
        org     $0019C0
        cmpi.b  #5, $2842(a5)          ; 0019C0
        beq.s   $0019DE                ; 0019C6
        andi.b  #$FD, $2785(a5)        ; 0019C8
        cmpi.b  #5, $2842(a5)          ; 0019CE
        beq.s   $0019DE                ; 0019D4
        andi.b  #$FE, $2784(a5)        ; 0019D6
        rts                            ; 0019DC
        ori.b   #2, $2785(a5)          ; 0019DE
        rts                            ; 0019E4
