; return of the blanking step before the window move at $0080F0
        org     $0080EE
        rts                             ; 0080EE
