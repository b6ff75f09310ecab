; starts the auxiliary task record 1 with the handler $0603FE
        org     $05FFF8
        moveq   #1, d0                  ; 05FFF8
        lea     $0603FE(pc), a0         ; 05FFFA
        jsr     $6B08.w                 ; 05FFFE
