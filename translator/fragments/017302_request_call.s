; queues the request in D0
        org     $017302
        jsr     $00006AA8.l             ; 017302
