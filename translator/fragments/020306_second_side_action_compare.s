; second side record: its action against its word +344
        org     $020306
        lea     $300(a5), a0            ; 020306
