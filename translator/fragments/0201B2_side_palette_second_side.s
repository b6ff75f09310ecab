; second side: its block at A5+$2854
        org     $0201B2
        lea     $2854(a5), a0           ; 0201B2
