; script pointer from the table, the two counters cleared, the byte-script step
        org     $050CAE
        move.l  0(a0,d0.w), $C2(a4)     ; 050CAE
        clr.w   210(a4)                 ; 050CB4
        clr.w   212(a4)                 ; 050CB8
        bsr.w   $050DBC                 ; 050CBC
