; hit-count display: the return when the count is already shown
        org     $014042
        rts                            ; 014042
