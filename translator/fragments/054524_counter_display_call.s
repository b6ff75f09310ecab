; counter display
        org     $054524
        jsr     $24AA.w                 ; 054524
