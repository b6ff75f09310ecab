; Object set-up from the parameter block $21A8F2.
        org     $00C14A
        lea     $0021A8F2.l, a0         ; 00C14A
        jsr     $6BD2.w                 ; 00C150
