; prints the message at $074312
        org     $01D874
        lea     $74312.l, a0           ; 01D874
        jsr     $6410.w                ; 01D87A
        rts                            ; 01D87E
