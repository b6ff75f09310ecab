; no move chosen: the failure end
        org     $0198E8
        bra.w   $017A9C                 ; 0198E8
