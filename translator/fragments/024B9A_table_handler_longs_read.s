; a table of handler longs read as code (ORs into D2.b), then the parent placement step at $024C36
        org     $024B98
        filler  2                      ; 024B98 the code starts at 024B9A
        .word   $0002,$00FC            ; 024B9A ori.b #$FC,d2
        .word   $0002,$00FC            ; 024B9E ori.b #$FC,d2
        .word   $0002,$00FC            ; 024BA2 ori.b #$FC,d2
        .word   $0002,$00FC            ; 024BA6 ori.b #$FC,d2
        .word   $0002,$00FC            ; 024BAA ori.b #$FC,d2
        .word   $0002,$00F4            ; 024BAE ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BB2 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BB6 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BBA ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BBE ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BC2 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BC6 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BCA ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BCE ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BD2 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BD6 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BDA ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BDE ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BE2 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BE6 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BEA ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BEE ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BF2 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BF6 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BFA ori.b #$F4,d2
        .word   $0002,$00F4            ; 024BFE ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C02 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C06 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C0A ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C0E ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C12 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C16 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C1A ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C1E ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C22 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C26 ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C2A ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C2E ori.b #$F4,d2
        .word   $0002,$00F4            ; 024C32 ori.b #$F4,d2
        movea.l 132(a4), a3            ; 024C36
        move.b  427(a3), 48(a4)        ; 024C3A
        movea.l 132(a4), a3            ; 024C40
        move.w  44(a3), d0             ; 024C44
        add.w   d0, 44(a4)             ; 024C48
        move.b  49(a3), 49(a4)         ; 024C4C
        move.w  24(a4), d0             ; 024C52
        btst    #0, 49(a3)             ; 024C56
        beq.s   $024C60                ; 024C5C
        neg.w   d0                     ; 024C5E
        add.w   24(a3), d0             ; 024C60
        move.w  d0, 24(a4)             ; 024C64
        move.w  28(a4), d0             ; 024C68
        neg.w   d0                     ; 024C6C
        move.w  28(a3), 28(a4)         ; 024C6E
        add.w   32(a3), d0             ; 024C74
        move.w  d0, 32(a4)             ; 024C78
        move.b  #$FF, 120(a4)          ; 024C7C
        move.w  #$FFFF, 46(a4)         ; 024C82
        rts                            ; 024C88
