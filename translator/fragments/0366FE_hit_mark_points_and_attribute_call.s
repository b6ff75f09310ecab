; bit 7 of byte +209 marked, the points for the other side, the attribute lookup for the other object
        org     $0366FE
        ori.b   #$80, $D1(a4)           ; 0366FE
        jsr     $000145B2.l             ; 036704
        jsr     $00012D00.l             ; 03670A
